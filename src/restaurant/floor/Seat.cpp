#include "restaurant/floor/Seat.h"

#include "restaurant/floor/Customer.h"
#include "restaurant/floor/Dish.h"

namespace zelmo {

void Seat::InitStates()
{
    AddState({.name = "closed"});
    AddState({.name = "available"});
    AddState({.name = "occupied"});
}

void Seat::OnStart()
{
    GotoState("closed");
}

int Seat::Number() const
{
    return std::stoi(Object().name);
}

void Seat::occupy(Customer& customer)
{
    sittingCustomer = customer;
    customer.Object().SetPosition(getSeatingPosition());
    GotoState("occupied");
}

void Seat::leave()
{
    sittingCustomer = nullptr;
    if (isEmpty())
        Start(delayGotoAvailable());
}

void Seat::placeDish(Dish& dish)
{
    dish.Object().SetPosition(Object().Position());
    dish.actionWaypoint = actionWaypoint;
    dish.PlacedAtSeat = this;
    placedDish = dish;
}

void Seat::removeDish()
{
    placedDish->PlacedAtSeat = nullptr;
    placedDish = nullptr;
    if (isEmpty())
        Start(delayGotoAvailable());
}

Routine Seat::delayGotoAvailable()
{
    co_await Seconds(availableDelay);
    GotoState("available");
}

} // namespace zelmo
