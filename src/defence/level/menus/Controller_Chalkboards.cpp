/*
 * Slides a screen in from below and lets a finger drag its row of boards from stop to stop.
 * OnStart lowers the screen by the distance that SlideIn later adds, so a derived OnStart has to
 * call this one before it enters Intro. Finger moves shift the row directly; a release picks a
 * stop and sets tethering, and OnUpdate then runs the spring until the row is near that stop.
 */
#include "defence/level/menus/Controller_Chalkboards.h"

#include "core/input/InputListener.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace zelmo {

namespace {

constexpr Vec3 SlideWay{0, 30, 0};
constexpr float SlideSeconds = 0.75F;
constexpr float RestAfterSlide = 1;
constexpr float NearEnough = 0.5F;
/// The part of the way to a neighbouring stop after which a release goes on to it.
constexpr float TippingPoint = 0.4F;
/// A longer step would make the spring swing wider instead of settling.
constexpr float LongestSpringStep = 0.05F;

InputListener* ListenerOf(const Component& screen)
{
    auto* listener = screen.Get<InputListener>();
    if (!listener)
        Log::Warning("Controller_LevelComplete has no input listener");
    return listener;
}

} // namespace

void Controller_Chalkboards::InitStates()
{
    AddState({.name = States::Intro, .OnStateBegin = &Controller_Chalkboards::IntroBegin});
    AddState({.name = States::Show,
              .OnStateBegin = &Controller_Chalkboards::ShowBegin,
              .OnStateEnd = &Controller_Chalkboards::ShowEnd});
}

void Controller_Chalkboards::OnStart()
{
    chalkboards = Object().Find("Chalkboards");
    Object().SetPosition(Object().Position() - SlideWay);
}

void Controller_Chalkboards::OnUpdate()
{
    StateMachineObject::OnUpdate();
    if (tethering)
        StepSpring();
}

Routine Controller_Chalkboards::SlideIn()
{
    const Tween slide = Tween::MoveBy(Object(), SlideWay, SlideSeconds).With(Ease::OutBack);
    co_await slide;
    co_await Seconds(RestAfterSlide);
    GotoState(States::Show);
}

void Controller_Chalkboards::StepSpring()
{
    // The row starts out tethered, so a stop must exist by the first update; at() throws on an
    // empty list.
    const float stop = tetherPositions.at(currentTether);
    const float seconds = std::min(Time::Delta(), LongestSpringStep);
    const float acceleration = (stop - RowX()) * tetherSpringStrength * chalkboardDragMass;
    velocity += acceleration * seconds;
    MoveRow(acceleration * seconds * seconds / 2 + velocity * seconds);
    velocity *= chalkboardDragFriction;
    tethering = std::abs(stop - RowX()) >= NearEnough;
}

void Controller_Chalkboards::MoveRow(float distance)
{
    chalkboards->SetLocalPosition(chalkboards->LocalPosition() + Vec3(distance, 0, 0));
}

void Controller_Chalkboards::updateChalkboardTether()
{
    const int last = static_cast<int>(tetherPositions.size()) - 1;
    const float stop = tetherPositions.at(currentTether);
    const auto tippingPointTowards = [&](int neighbour) {
        // With stops at 0 and -20, the row leaves the first once its x is below -8, and goes back
        // from the second once it is above -12.
        return Lerp(stop, tetherPositions[neighbour], TippingPoint);
    };
    // A quick last step also counts, even short of the tipping point, but only if the row does not
    // lie on the other side of its stop.
    const bool flickedLeft = RowX() <= stop && moveDelta < -tetherVelocityThreshold;
    const bool flickedRight = RowX() >= stop && moveDelta > tetherVelocityThreshold;

    // The bounds are tested first, as a neighbour's position may be read only if there is one. A
    // release moves the choice by one stop at most.
    if (currentTether < last && (flickedLeft || RowX() < tippingPointTowards(currentTether + 1)))
        ++currentTether;
    else if (currentTether > 0 && (flickedRight || RowX() > tippingPointTowards(currentTether - 1)))
        --currentTether;
}

void Controller_Chalkboards::enableInputs()
{
    if (InputListener* listener = ListenerOf(*this)) {
        listener->OnFingerDown.Add(*this, &Controller_Chalkboards::HandleFingerDown);
        listener->OnFingerMove.Add(*this, &Controller_Chalkboards::HandleFingerMove);
        listener->OnFingerUp.Add(*this, &Controller_Chalkboards::HandleFingerUp);
    }
}

void Controller_Chalkboards::disableInputs()
{
    if (InputListener* listener = ListenerOf(*this))
        listener->RemoveHandlers(*this);
}

bool Controller_Chalkboards::HandleFingerDown(int, Vec2 position)
{
    fingerX = Camera::Main()->ScreenToWorld(position).x;
    // Cleared so that a tap without a move is not taken for a flick left over from the last drag.
    moveDelta = 0;
    return true;
}

bool Controller_Chalkboards::HandleFingerMove(int, Vec2 position)
{
    moveDelta = Camera::Main()->ScreenToWorld(position).x - fingerX;
    fingerX += moveDelta;
    MoveRow(moveDelta);
    return true;
}

bool Controller_Chalkboards::HandleFingerUp()
{
    // A release while the spring is still pulling keeps the stop already chosen.
    if (!tethering) {
        tethering = true;
        updateChalkboardTether();
    }
    return true;
}

} // namespace zelmo
