/*
 * Runs a guest from seating to exit as a state machine. init has to come before OnStart, because
 * the menu state already uses the animator that init looks up. From there the waiter moves the
 * guest on to its order, its wait and its meal, while an empty meter sends it to leave. Both the
 * meal and the leaving end in a routine that calls exit, which gives back the seat and destroys
 * the object.
 */
#include "restaurant/floor/Customer.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider2D.h"
#include "engine/tween/Tween.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/SortingLayers.h"
#include "restaurant/animators/SpriteAnimator.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/scenes/FloorPlan.h"

namespace zelmo {

namespace {

constexpr float GraceForOrdering = 1.5F;
constexpr float LeavingSeconds = 2;

/// A customer on a seat to the right of this steps towards the middle to order.
constexpr float FarRight = 2;
constexpr float StepInwards = 1;

/// The prompt comes down from above on the side that faces the middle, and goes back up out of view.
constexpr Vec2 PromptOffset{2, 2.3F};
constexpr Vec3 PromptSlideIn{0, -2, 0};
constexpr Vec3 PromptSlideOut{0, 2.5F, 0};
constexpr float PromptSeconds = 0.4F;

/// A slide that is still under way is stopped, or the two would fight over the prompt.
void Slide(SceneObject& prompt, Vec3 offset, std::optional<Vec3> from = {})
{
    // MoveBy counts from where the prompt is now. Without a start position, a prompt stopped
    // halfway therefore goes on from that spot.
    Tween::KillAll(prompt);
    if (from)
        prompt.SetPosition(*from);
    Tween::MoveBy(prompt, offset, PromptSeconds).With(Ease::Linear);
}

} // namespace

std::string_view Customer::LookName(Category category)
{
    // Must keep the order of Category, whose value is the index. MAX is one past the end and makes
    // at() throw.
    static constexpr std::array<std::string_view, LookCount> Names{
        "AsianMale1",      "AsianMale2",      "AsianMale3",      "AsianMale4",      "BlackMale1",
        "HispanicFemale1", "HispanicFemale2", "HispanicFemale3", "HispanicFemale4", "WhiteFemale1",
        "WhiteFemale2",    "WhiteFemale3",    "WhiteMale1"};
    return Names.at(static_cast<std::size_t>(category));
}

void Customer::InitStates()
{
    AddState({.name = States::Menu, .OnStateBegin = &Customer::MenuBegin});
    AddState(
        {.name = States::Order, .OnStateBegin = &Customer::OrderBegin, .OnStateEnd = &Customer::OrderEnd});
    AddState({.name = States::Wait, .OnStateBegin = [this] { animator->playAnim("wait"); }});
    AddState({.name = States::Eat, .OnStateBegin = &Customer::EatBegin});
    // The object lives on for two seconds after this state begins, and a dish or an order could
    // otherwise still move it on.
    AddState({.name = States::Leave, .OnStateBegin = &Customer::LeaveBegin, .IsTransitionOutAllowed = [] {
                  return false;
              }});
}

void Customer::init(Category look, Emotion emotion, int intensity, Seat& ownSeat)
{
    customerID = (*nextCustomerID)++;
    category = look;
    currentEmotion = emotion;
    currentIntensity = intensity;
    seat = ownSeat;
    Object().name = LookName(look);

    animator = Get<SpriteAnimator>();
    meter = Object().Find<CustomerMeter>("Meter");
    // With no grace at the start, patience drains from the meter's first update.
    meter->init(*this, gameController->CurrentLevel().pointValues.initial, 0);
    seat->occupy(*this);
    // Needs the seat set above. It also gives the guest its normal size, layer and tap area.
    SetCloseUp(false);
}

void Customer::OnStart()
{
    GotoState(States::Menu);
}

void Customer::OnUpdate()
{
    StateMachineObject::OnUpdate();
    // A guest that is ordering still reports touches, and the controller decides what they mean.
    if (!IsInState(States::Eat) && !IsInState(States::Leave) && Get<Collider2D>()->WasPressed())
        gameController->notifyCustomerTouched(*this);
}

Seat& Customer::getSeat() const
{
    return *seat;
}

CustomerMeter& Customer::Meter() const
{
    return *meter;
}

void Customer::SetExpectedDish(const Dish& dish)
{
    expectedEmotion = dish.getEmotion();
}

bool Customer::Expects(const Dish& dish) const
{
    // An empty optional equals no emotion, so a guest without an order expects no dish.
    return expectedEmotion == dish.getEmotion();
}

void Customer::MenuBegin()
{
    animator->playAnim("menu");
    GameDataTracker::Get().onCustomerArrives(*this);
}

void Customer::OrderBegin()
{
    animator->playAnim("emotion");
    GameDataTracker::Get().onCustomerEmotionDisplayed(*this);
    // Comes before the prompt is placed, because the prompt's position is taken from the enlarged
    // guest's new place.
    SetCloseUp(true);

    // For a seat at x = -3 the side is 1. A guest shown at (-3, 1) gets the prompt at (-1, 3.3),
    // from where it slides down to (-1, 1.3).
    const float side = seat->Object().Position().x < 0 ? 1 : -1;
    const Vec3 above = Object().Position() + Vec3(side * PromptOffset.x, PromptOffset.y, 0);
    Slide(*pickEmotionDisplay, PromptSlideIn, above);
    // Patience stands still for 1.5 seconds, well beyond the 0.4 that the prompt needs to arrive.
    meter->addGraceTime(GraceForOrdering);
}

// Runs both when the order is done and when patience runs out during it, so the close-up is undone
// either way.
void Customer::OrderEnd()
{
    SetCloseUp(false);
    Slide(*pickEmotionDisplay, PromptSlideOut);
}

void Customer::SetCloseUp(bool closeUp)
{
    const Vec3 seated = seat->getSeatingPosition();
    const Vec3 place = closeUp ? OrderingPosition() : seated;
    const float scale = closeUp ? OrderingScale : 1;
    Object().SetPosition(place);
    Object().SetScale(Vec3(scale, scale, 1));

    // The tap area stays at the seat. Grown with the face, it would make one tap touch a neighbour too.
    const Vec2 areaCentre = Vec2(seated - place) + tepanyo::plan::CustomerArea.Centre();
    // The box is in the object's own units, which its scale enlarges again. A drop of 0.4 at scale
    // 2.1 becomes about 0.19 here and 0.4 on the floor.
    Get<Collider2D>()->SetBox(tepanyo::plan::CustomerArea.Size() / scale, areaCentre / scale);

    Get<SpriteRenderer>()->order = closeUp ? OrderingDrawOrder : 0;
    // The layer changes for the child pictures too, so that they come to the front together with
    // the guest.
    for (auto* picture : Object().GetAllInChildren<SpriteRenderer>())
        picture->sortingLayer = closeUp ? tepanyo::sorting::UI : tepanyo::sorting::Game;
    if (auto* shadow = Object().Find<SpriteRenderer>("Shadow"))
        shadow->visible = closeUp;
}

Vec3 Customer::OrderingPosition() const
{
    const Vec3 seated = seat->getSeatingPosition();
    // A guest seated at (3, 1) orders at (2, 0.6). At exactly x = 2 there is no step inwards.
    return seated - Vec3(seated.x > FarRight ? StepInwards : 0, OrderingDrop, 0);
}

void Customer::eatDish(Dish& dish)
{
    // The dish is stored first because EatBegin reports it. The dish also enters its own eat state
    // first, since eatUntilExit takes a dish in any other state as finished.
    servedDish = dish;
    dish.GotoState(Dish::States::Eat);
    GotoState(States::Eat);
}

void Customer::EatBegin()
{
    animator->playAnim("eat");
    Start(eatUntilExit());
    GameDataTracker::Get().onCustomerServed(*this, *servedDish);
}

Routine Customer::eatUntilExit()
{
    // With the meter switched off, patience cannot run out during the meal.
    meter->Object().SetActive(false);
    // Also ends when the dish is gone altogether, or the guest would sit there for good.
    co_await Until([this] { return !servedDish || !servedDish->IsInState(Dish::States::Eat); });
    exit();
}

void Customer::LeaveBegin()
{
    animator->playAnim("leave");
    Start(waitToExit());
    GameDataTracker::Get().onCustomerFailed(*this);
}

Routine Customer::waitToExit()
{
    // Until this has passed the guest still holds its seat, so others must check for the leave
    // state.
    co_await Seconds(LeavingSeconds);
    exit();
}

void Customer::exit()
{
    // Seat and controller let go of the guest before its object is destroyed.
    seat->leave();
    gameController->removeCustomer(*this);
    Object().Destroy();
}

} // namespace zelmo
