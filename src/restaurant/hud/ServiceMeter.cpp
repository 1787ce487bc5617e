/*
 * Keeps the running score of a level and redraws it after each change. Both notifications raise a
 * count first and then call Refresh, which derives the average from the totals. The end panel
 * reads the same average and the same served text.
 */
#include "restaurant/hud/ServiceMeter.h"

#include "core/text/Localizer.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/Labels.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/hud/StarMeter.h"

namespace zelmo {

namespace {

constexpr float FullSatisfaction = 100;

} // namespace

void ServiceMeter::init()
{
    targetServed = gameController->CurrentLevel().targetCustomers;
    Refresh();
}

void ServiceMeter::notifyCustomerServed(const Customer& customer)
{
    // The share of the starting patience that is left: 60 of 80 gives 0.75, which adds 75 points.
    // The cap keeps patience above the starting value from adding more than 100.
    const float patienceLeft =
        customer.Meter().getValue() / gameController->CurrentLevel().pointValues.initial;
    ++numServed;
    totalSatisfaction += std::min(FullSatisfaction, FullSatisfaction * patienceLeft);
    GameDataTracker::Get().onCustomerScored(customer);
    Refresh();
}

void ServiceMeter::notifyCustomerLeft()
{
    ++numLeft;
    Refresh();
}

float ServiceMeter::getAverageSatisfaction() const
{
    const int gone = numServed + numLeft;
    // Served customers with 100 and 50 and one who left give 150 / 3 = 50, or 2.5 stars. Before
    // anyone has gone, the result is 0 instead of a division by zero.
    return gone > 0 ? totalSatisfaction / static_cast<float>(gone) : 0;
}

float ServiceMeter::AverageStars() const
{
    return getAverageSatisfaction() * StarMeter::MostStars / FullSatisfaction;
}

std::string ServiceMeter::ServedText() const
{
    return Localizer::LocalizeFormat("X_served", {std::to_string(numServed)});
}

void ServiceMeter::Refresh()
{
    Object().Find<StarMeter>("AverageSatisfactionMeter/StarMeter")->displayStars(AverageStars());
    tepanyo::SetLabel(Object(), "NumServedText", ServedText());
}

} // namespace zelmo
