#pragma once

#include "restaurant/floor/Customer.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/floor/Waiter.h"
#include "support/app/AppPhone.h"
#include "support/players/RestaurantPlayer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {

/// The app with one level of the restaurant open, and the steps of an order as taps. A step that does not
/// come about throws, which fails the test.
class Restaurant : public AppPhone {
public:
    RestaurantPlayer player{*this};

    explicit Restaurant(int level = 1, AppOptions app = {});

    GameController& Controller() const { return Get<GameController>("GameController"); }
    Waiter& TheWaiter() const { return Get<Waiter>("Waiter"); }
    std::string Label(std::string_view path) const;
    /// The word of the feedback that shows, and its sign and stars: "Great! +2".
    std::string Feedback() const;

    void WaitFor(const std::function<bool()>& condition, Duration limit = 15s);
    void WaitForWaiter();
    /// The earliest customer who is reading the menu.
    Customer& NextCustomer();
    void TakeOrder(Customer& customer);
    /// Picks the station for the customer who is ordering, and waits until the dish is done.
    Dish& Cook(Emotion emotion);
    void PickUp(Dish& dish);
    /// Taps the object, and waits until the waiter has done what that asks.
    void SendWaiterTo(const SceneObject& object);
    /// Takes the order, cooks what the customer feels and picks it up.
    Dish& Fetch(Customer& customer);
};

} // namespace zelmo
