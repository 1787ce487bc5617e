/*
 * Keeps track of the guest and the dish at one place, which may go in either order. Whichever goes
 * last starts the short delay after which the seat is available again.
 */
#include "restaurant/floor/Seat.h"

#include "restaurant/floor/Customer.h"
#include "restaurant/floor/Dish.h"

namespace zelmo {

void Seat::InitStates()
{
    AddState({.name = States::Closed});
    AddState({.name = States::Available});
    AddState({.name = States::Occupied});
}

void Seat::OnStart()
{
    GotoState(States::Closed);
}

int Seat::Number() const
{
    // Throws if the object's name does not begin with a number.
    return std::stoi(Object().name);
}

void Seat::occupy(Customer& customer)
{
    sittingCustomer = customer;
    customer.Object().SetPosition(getSeatingPosition());
    GotoState(States::Occupied);
}

void Seat::leave()
{
    sittingCustomer = nullptr;
    // After a meal the empty dish is still here, so the seat waits for removeDish.
    if (isEmpty())
        Start(delayGotoAvailable());
}

void Seat::placeDish(Dish& dish)
{
    dish.Object().SetPosition(Object().Position());
    // The waiter now has to come to the seat for this dish, no longer to the station.
    dish.actionWaypoint = actionWaypoint;
    dish.PlacedAtSeat = this;
    placedDish = dish;
}

void Seat::removeDish()
{
    // The dish's link back is cleared while the seat can still reach the dish.
    placedDish->PlacedAtSeat = nullptr;
    placedDish = nullptr;
    if (isEmpty())
        Start(delayGotoAvailable());
}

Routine Seat::delayGotoAvailable()
{
    co_await Seconds(availableDelay);
    GotoState(States::Available);
}

} // namespace zelmo
