#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Customer;
class StarMeter;

/// A customer's patience, which drains by one point a second. It has no upper bound.
class CustomerMeter final : public Component {
public:
    void init(Customer& owner, float startValue, float startGraceTime);

    float getValue() const { return value; }
    /// At 0 or below, the customer leaves.
    void setValue(float newValue);
    void addValue(float amount) { setValue(value + amount); }
    /// Seconds during which the patience does not drain.
    void addGraceTime(float amount) { graceTime += amount; }

private:
    void OnUpdate() override;

    float value = 0;
    float graceTime = 0;
    Ref<Customer> customer;
    Ref<StarMeter> starMeter;
};

} // namespace zelmo
