#pragma once

#include "restaurant/GameController.h"
#include "restaurant/floor/Facing.h"

namespace zelmo {

class ActionTargetObject;
class SpriteAnimator;
class Waypoint;

/// The player's hands and feet: "standing", "walking", or "choosing" a dish for a customer. Each action walks
/// him to its target and does its work there; the controller decides whether one may start.
///
/// He carries nothing, one full dish, or any number of empty ones.
class Waiter final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Standing{"standing"};
        static constexpr StateName Walking{"walking"};
        static constexpr StateName Choosing{"choosing"};
    };

    using Orientation = Facing;

    /// For each facing, where the first carried dish sits.
    std::array<Vec3, FacingCount> heldDishAnchors{};

    bool isBusy() const { return !IsInState(States::Standing); }
    bool isHoldingDish() const { return !heldDishes.empty(); }
    bool isHoldingReadyDish() const;
    bool canHoldDish(const Dish& dish) const;

    /// A customer is showing him its emotion.
    bool IsChoosing() const;
    Customer* ChoosingForCustomer() const { return choosingForCustomer; }

    Facing CurrentOrientation() const { return currentOrientation; }
    /// A change restarts his animation and moves the dishes to the other hand.
    void SetCurrentOrientation(Facing facing);

    void collectOrder(Customer& customer);
    void makeDish(Station& station);
    void pickupDish(Dish& dish);
    void serveCustomer(Customer& customer);
    void washDish(Sink& sink);

private:
    void InitStates() override;
    void OnStart() override;

    void ChoosingBegin();
    void ChoosingUpdate();
    void ChoosingEnd();

    /// Replaces the running action. `work` is called on arrival.
    void performAction(ActionTargetObject& target, std::function<void()> work);
    Routine moveToActionTarget(Ref<ActionTargetObject> target, std::function<void()> work);
    Routine moveToDestination(Vec3 destination);

    void TakeOrderOf(Customer* customer);
    void StartDishAt(Station& station, Customer* customer);
    void PickUp(Dish& dish);
    void HandDishTo(Customer* customer);
    void WashAt(Sink& sink);

    void holdDish(Dish& dish);
    void positionHeldDishes();

    std::vector<Ref<Dish>> heldDishes;
    Facing currentOrientation = Facing::Down;
    RoutineHandle currentAction;
    Ref<Waypoint> currentWaypoint;
    Ref<Customer> choosingForCustomer;
    Ref<SpriteAnimator> animator;
    ControllerLookup gameController;
};

} // namespace zelmo
