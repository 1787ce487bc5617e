/*
 * Carries out the waiter's errands. Each request hands performAction a target and a piece of work,
 * and a routine walks him there from waypoint to waypoint before it runs the work. Time passes on
 * the way, so work that concerns a guest checks again whether that guest is still there. The
 * choosing state is tied to the guest's order state, and either side can end it. Held dishes hang
 * from his object and are placed according to his facing.
 */
#include "restaurant/floor/Waiter.h"

#include "core/text/Localizer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/SoundManager_TY.h"
#include "restaurant/animators/SpriteAnimator.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/floor/Sink.h"
#include "restaurant/floor/Station.h"
#include "restaurant/floor/Waypoint.h"

namespace zelmo {

namespace {

constexpr float Speed = 5; ///< units a second
constexpr Vec3 StackStep{0.1F, 0.1F, 0};
constexpr int ServedDishOrder = 3;

/// A customer may give up while the waiter is on his way.
bool IsStaying(const Customer* customer)
{
    // Null stands for a guest whose object is already gone, the second test for one in its last
    // seconds.
    return customer && !customer->IsInState(Customer::States::Leave);
}

} // namespace

void Waiter::InitStates()
{
    AddState({.name = States::Standing, .OnStateBegin = [this] { animator->playAnim("stand"); }});
    AddState({.name = States::Walking, .OnStateBegin = [this] { animator->playAnim("walk"); }});
    AddState({.name = States::Choosing,
              .OnStateBegin = &Waiter::ChoosingBegin,
              .OnStateUpdate = &Waiter::ChoosingUpdate,
              .OnStateEnd = &Waiter::ChoosingEnd});
}

void Waiter::OnStart()
{
    animator = Get<SpriteAnimator>();
    currentWaypoint = Scene::Find<Waypoint>("Waypoints/Idle");
    Object().SetPosition(currentWaypoint->Object().Position());
    // Comes before the turn, because SetCurrentOrientation replays the current animation and needs
    // one to be set.
    GotoState(States::Standing);
    SetCurrentOrientation(Facing::DownLeft);
}

bool Waiter::isHoldingReadyDish() const
{
    // The first dish speaks for the whole stack, as canHoldDish does not allow ready dishes to be
    // mixed with others.
    return isHoldingDish() && heldDishes.front()->IsInState(Dish::States::Ready);
}

bool Waiter::canHoldDish(const Dish& dish) const
{
    // With empty hands he can take any dish. Holding an empty one he can add another empty one,
    // but holding a ready one he can add nothing.
    return !isHoldingDish() || (!isHoldingReadyDish() && !dish.IsInState(Dish::States::Ready));
}

bool Waiter::IsChoosing() const
{
    // The guest may run out of patience while the player chooses, so having a guest is not enough.
    return choosingForCustomer && choosingForCustomer->IsInState(Customer::States::Order);
}

void Waiter::SetCurrentOrientation(Facing facing)
{
    // An unchanged facing returns early, or the walk would begin again at its first picture on
    // each leg of a straight way.
    if (std::exchange(currentOrientation, facing) == facing)
        return;
    // The animator reads the facing when an animation starts, so the same one is started again.
    animator->playAnim(animator->CurrentAnimName());
    positionHeldDishes();
}

void Waiter::ChoosingBegin()
{
    // The animator knows no animation for choosing, so he is shown standing.
    animator->playAnim("stand");
    choosingForCustomer->GotoState(Customer::States::Order);
}

void Waiter::ChoosingUpdate()
{
    // The guest has left its order state by itself, for example because its patience ran out.
    if (!IsChoosing())
        GotoState(States::Standing);
}

void Waiter::ChoosingEnd()
{
    // A guest that is still ordering now waits for its dish. One that has left keeps its state.
    if (IsChoosing())
        choosingForCustomer->GotoState(Customer::States::Wait);
    choosingForCustomer = nullptr;
}

void Waiter::collectOrder(Customer& customer)
{
    // He walks to the seat, which outlasts the guest. The guest is held by a Ref, which can turn
    // out null on arrival.
    performAction(customer.getSeat(), [this, guest = Ref(customer)] { TakeOrderOf(guest); });
}

void Waiter::makeDish(Station& station)
{
    // The guest is captured now, because setting off ends the choosing state and ChoosingEnd
    // clears the field. It is null if nobody is ordering.
    performAction(station, [this, &station, guest = choosingForCustomer] { StartDishAt(station, guest); });
}

void Waiter::pickupDish(Dish& dish)
{
    performAction(dish, [this, &dish] { PickUp(dish); });
}

void Waiter::serveCustomer(Customer& customer)
{
    performAction(customer.getSeat(), [this, guest = Ref(customer)] { HandDishTo(guest); });
}

void Waiter::washDish(Sink& sink)
{
    performAction(sink, [this, &sink] { WashAt(sink); });
}

void Waiter::performAction(ActionTargetObject& target, std::function<void()> work)
{
    // A new errand replaces the one under way, whose work is then not done.
    currentAction.Stop();
    currentAction = Start(moveToActionTarget(target, std::move(work)));
}

Routine Waiter::moveToActionTarget(Ref<ActionTargetObject> target, std::function<void()> work)
{
    GotoState(States::Walking);
    // Gives one step of the way at a time. Getting the current waypoint back means that he has
    // arrived, and null that there is no way.
    Waypoint* next = currentWaypoint->getNextWaypoint(target->actionWaypoint);
    while (next && next != currentWaypoint) {
        co_await moveToDestination(next->Object().Position());
        // Moves on after the leg is walked, so an errand that is broken off leaves the last
        // waypoint he reached.
        currentWaypoint = next;
        next = currentWaypoint->getNextWaypoint(target->actionWaypoint);
    }

    // Set directly, since entering the standing state plays the animation in this facing anyway.
    // Held dishes are not moved along here.
    if (next)
        currentOrientation = target->actionOrientation;
    // Must come before the work, which may enter a state of its own, as TakeOrderOf does.
    GotoState(States::Standing);
    if (next)
        work();
    else
        Log::Error("The waiter knows no way from {} to {}", currentWaypoint->Object().name,
                   target->Object().name);
}

Routine Waiter::moveToDestination(Vec3 destination)
{
    const Vec2 delta = destination - Object().Position();
    // A way of 3 across and 4 up is 5 units long, takes one second and is walked facing Up.
    const float seconds = glm::length(delta) / Speed;
    const Tween stroll = Tween::Move(Object(), destination, seconds).With(Ease::Linear);
    SetCurrentOrientation(FacingAlong(delta));
    co_await Seconds(seconds);
    // Ends the movement together with the wait, so that it cannot overlap with the next leg.
    stroll.Finish();
}

void Waiter::TakeOrderOf(Customer* customer)
{
    if (!IsStaying(customer))
        return;
    // Set before the state is entered, because ChoosingBegin uses it at once.
    choosingForCustomer = customer;
    GotoState(States::Choosing);
    SoundManager_TY::Play(RestaurantSound::MinigameStart);
}

void Waiter::StartDishAt(Station& station, Customer* customer)
{
    const Dish& dish = station.makeDish();
    // The dish is made even if the guest has gone, and then nobody expects it.
    if (customer)
        customer->SetExpectedDish(dish);
}

void Waiter::PickUp(Dish& dish)
{
    holdDish(dish);
    // If the guest has already gone, this is what frees the seat.
    dish.removeFromSeat();
    SetCurrentOrientation(Facing::DownRight);
    if (dish.IsInState(Dish::States::Empty))
        GameDataTracker::Get().onPickedUpEmptyDish(dish);
    else
        GameDataTracker::Get().onPickedUpFullDish(dish);
    SoundManager_TY::Play(RestaurantSound::DishPickup);
}

void Waiter::HandDishTo(Customer* customer)
{
    if (!IsStaying(customer)) {
        // Arriving changed his facing without moving the dishes, so they are put in their new
        // places here.
        positionHeldDishes();
        return;
    }

    // Needs a held dish. Clearing the whole list is enough, as a ready dish is carried alone.
    Dish& dish = *heldDishes.front();
    heldDishes.clear();
    // Detached before it is placed, or it would go on moving with the waiter.
    dish.Object().SetParent(nullptr);
    dish.SetCarried(false);
    dish.SetDrawingOrder(ServedDishOrder);
    customer->getSeat().placeDish(dish);

    if (customer->Expects(dish)) {
        const float bonus = gameController->CurrentLevel().pointValues.orderedFoodDeliveredBonus;
        // Patience is credited before eatDish, which switches the meter off.
        customer->Meter().addValue(bonus);
        gameController->generateBonusFeedback(bonus, Localizer::LocalizeText("Thanks"),
                                              dish.Object().Position());
    } else {
        gameController->generateBonusFeedback(0, Localizer::LocalizeText("Not_Mine"), Object().Position());
    }
    SoundManager_TY::Play(RestaurantSound::DishAppear);
    // Comes last, when the dish already lies at the seat.
    customer->eatDish(dish);
}

void Waiter::WashAt(Sink& sink)
{
    // Reported while the dishes still exist, as the next lines destroy them and empty the list.
    GameDataTracker::Get().onWashedDishes(heldDishes);
    for (Dish* dish : heldDishes)
        dish->Object().Destroy();
    heldDishes.clear();
    sink.GotoState(Sink::States::Wash);
    SoundManager_TY::Play(RestaurantSound::DishWash);
}

void Waiter::holdDish(Dish& dish)
{
    heldDishes.emplace_back(dish);
    dish.Object().SetParent(&Object());
    dish.SetCarried(true);
    // One above the waiter's own order, so that the dishes are drawn in front of him.
    dish.SetDrawingOrder(Get<SpriteRenderer>()->order + 1);
    positionHeldDishes();
}

void Waiter::positionHeldDishes()
{
    // The anchor is looked up by the value of the facing. The second dish lies 0.1 further right
    // and up, the third 0.2.
    Vec3 place = heldDishAnchors[static_cast<std::size_t>(currentOrientation)];
    for (Dish* dish : heldDishes) {
        dish->Object().SetLocalPosition(place);
        place += StackStep;
    }
}

} // namespace zelmo
