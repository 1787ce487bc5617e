/*
 * Takes a dish through its states and passes touches on to the controller. Eating lasts as long as
 * its animation, whose end moves the dish on to empty. That in turn is the sign for the guest to
 * go.
 */
#include "restaurant/floor/Dish.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider2D.h"
#include "restaurant/animators/SpriteAnimator.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/floor/Waypoint.h"

namespace zelmo {

void Dish::InitStates()
{
    AddState({.name = States::Ready});
    AddState({.name = States::Eat, .OnStateBegin = &Dish::EatBegin, .OnStateEnd = &Dish::EatEnd});
    AddState({.name = States::Empty});
}

void Dish::OnCreate()
{
    ActionTargetObject::OnCreate();
    dishID = (*nextDishID)++;
}

void Dish::init(Emotion initEmotion, Waypoint* initWaypoint)
{
    emotion = initEmotion;
    // The place where the waiter fetches it. Seat::placeDish later replaces it with the seat's
    // own.
    actionWaypoint = initWaypoint;
}

void Dish::OnStart()
{
    GotoState(States::Ready);
}

void Dish::OnUpdate()
{
    ActionTargetObject::OnUpdate();
    if (WasTouched())
        gameController->notifyDishTouched(*this);
}

void Dish::EatBegin()
{
    // Listens during this state alone, because the end of another animation says nothing about the
    // meal.
    Get<SpriteAnimator>()->onAnimEnd.Add(*this, [this] { GotoState(States::Empty); });
}

void Dish::EatEnd()
{
    // Left in place, the handler could send the dish to empty again at a later animation's end.
    Get<SpriteAnimator>()->onAnimEnd.Remove(*this);
}

void Dish::removeFromSeat()
{
    // A dish fresh from a station has no seat yet.
    if (PlacedAtSeat)
        PlacedAtSeat->removeDish();
}

void Dish::SetDrawingOrder(int order)
{
    Get<SpriteRenderer>()->order = order;
}

void Dish::SetDone(bool done)
{
    SetEnabled(done);
    Get<SpriteRenderer>()->visible = done;
}

void Dish::SetCarried(bool carried)
{
    Get<Collider2D>()->SetEnabled(!carried);
}

} // namespace zelmo
