#pragma once

#include "restaurant/GameController.h"

namespace zelmo {

/// Counts the customers of a level, and shows how many were served and how satisfied they all were.
class ServiceMeter final : public Component {
public:
    void init();

    void notifyCustomerServed(const Customer& customer);
    void notifyCustomerLeft();

    int NumServed() const { return numServed; }
    int TargetServed() const { return targetServed; }
    /// Each served customer adds 0 to 100.
    float TotalSatisfaction() const { return totalSatisfaction; }
    /// From 0 to 100. Customers who left unserved count with 0.
    float getAverageSatisfaction() const;
    float AverageStars() const;
    /// "3 served", ready to be shown.
    std::string ServedText() const;

private:
    void Refresh();

    int numServed = 0;
    int numLeft = 0;
    int targetServed = 1;
    float totalSatisfaction = 0;
    ControllerLookup gameController;
};

} // namespace zelmo
