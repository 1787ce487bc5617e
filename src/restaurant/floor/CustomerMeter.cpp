/*
 * Drains patience as time passes. Each change goes through setValue, which redraws the stars and
 * tells the customer when nothing is left.
 */
#include "restaurant/floor/CustomerMeter.h"

#include "engine/scene/Time.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/hud/StarMeter.h"

namespace zelmo {

void CustomerMeter::init(Customer& owner, float startValue, float startGraceTime)
{
    customer = owner;
    starMeter = Object().Find<StarMeter>("StarMeter");
    graceTime = startGraceTime;
    // Comes last, as setValue uses both the customer and the star meter.
    setValue(startValue);
}

void CustomerMeter::setValue(float newValue)
{
    value = newValue;
    starMeter->displayStars(value / StarMeter::PointsPerStar);
    if (value <= 0)
        customer->notifyMeterEmpty();
}

void CustomerMeter::OnUpdate()
{
    // Grace covers part of a frame too: with 0.01 left and a frame of 0.03 seconds, 0.01 is
    // forgiven and 0.02 drains.
    const float forgiven = std::min(graceTime, Time::Delta());
    graceTime -= forgiven;
    addValue(forgiven - Time::Delta());
}

} // namespace zelmo
