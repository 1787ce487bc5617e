#pragma once

#include "restaurant/floor/ActionTargetObject.h"

namespace zelmo {

class Customer;
class Dish;

/// A place at the counter: "closed", "available" or "occupied". It stays occupied until both its customer and
/// the dish are gone. Its object is named by its number.
class Seat final : public ActionTargetObject {
public:
    struct States {
        static constexpr StateName Available{"available"};
        static constexpr StateName Closed{"closed"};
        static constexpr StateName Occupied{"occupied"};
    };

    /// From a seat to the customer on it. Guest pictures hang from a point high on the head, so that a
    /// close-up grows downwards.
    static constexpr Vec3 SeatingOffset{0, 1.42F, 0};

    float availableDelay = 0.25F; ///< seconds before a freed seat is offered again

    int Number() const;
    Customer* SittingCustomer() const { return sittingCustomer; }
    Vec3 getSeatingPosition() const { return Object().Position() + SeatingOffset; }
    bool isEmpty() const { return !sittingCustomer && !placedDish; }
    bool isAvailable() const { return isEmpty() && IsInState(States::Available); }

    void occupy(Customer& customer);
    void leave();
    void placeDish(Dish& dish);
    void removeDish();

private:
    void InitStates() override;
    void OnStart() override;
    Routine delayGotoAvailable();

    Ref<Customer> sittingCustomer;
    Ref<Dish> placedDish;
};

} // namespace zelmo
