/*
 * Simulated fingers and the mouse wheel act on two overlapping controllers, a pad with an area of
 * its own and a field without one, and each notes the events it hears. The traces show who is
 * asked first, when an event stops at a consumer and whom a finger belongs to after it has left
 * the area. Further cases change priorities and pause a controller while the phone runs.
 */
#include "core/input/Controller.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

constexpr Vec2 OnPad{640, 360};
constexpr Vec2 BesidePad{100, 100};

class Toucher final : public Controller {
public:
    explicit Toucher(Trace& trace) : trace(trace) {}

    // The answer that each handler returns; true keeps the event from listeners of lower priority.
    bool consumes = false;

private:
    // Just these five kinds of event are noted, so finger moves during a drag leave no trace.
    void RegisterInputEvents() override
    {
        inputListener->OnFingerDown.Add(*this, &Toucher::Down);
        inputListener->OnFingerUp.Add(*this, &Toucher::Up);
        inputListener->OnFingerTap.Add(*this, &Toucher::Tap);
        inputListener->OnFingerDragEnd.Add(*this, &Toucher::DragEnd);
        inputListener->OnPinchMove.Add(*this, &Toucher::Pinch);
    }

    bool Down() { return Note("down"); }
    bool Up() { return Note("up"); }
    bool Tap() { return Note("tap"); }
    bool DragEnd() { return Note("dragEnd"); }
    bool Pinch() { return Note("pinch"); }

    bool Note(const char* event)
    {
        trace.push_back(Object().name + "." + event);
        return consumes;
    }

    Trace& trace;
};

/// A pad in the middle of the screen, at priority 5 by its depth, over a field at priority 3.
struct TouchDispatch : testing::Test {
    // Declared before the phone, whose construction builds the scene and hands this trace to the
    // controllers.
    Trace trace;
    AppPhone phone{[this](Scene& scene) { Build(scene); }};
    Toucher& pad = phone.Get<Toucher>("pad");

    void Build(Scene& scene)
    {
        Screen::SetOrientation(Orientation::Landscape);
        scene.Add("Camera").At(0, 0, -10).Add<Camera>();
        auto& field = scene.Add("field");
        // There is no collider here, so the field hears touches anywhere on the screen.
        field.Add<InputListener>(3);
        field.Add<Toucher>(trace);
        auto& padObject = scene.Add("pad").At(0, 0, -5);
        padObject.Add<BoxCollider>(Vec3(2));
        padObject.Add<InputListener>().zPriority = true;
        padObject.Add<Toucher>(trace);
    }

    Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(TouchDispatch, GoesByPriorityUntilConsumedAndFollowsTheFingerOffTheArea)
{
    phone.TapAt(OnPad);
    EXPECT_THAT(Take(), ElementsAre("pad.down", "field.down", "pad.up", "field.up", "pad.tap", "field.tap"));

    pad.consumes = true;
    // The pad took the finger on its way down and also gets its end, though that lies outside the
    // pad.
    phone.Drag(OnPad, BesidePad);
    EXPECT_THAT(Take(), ElementsAre("pad.down", "pad.up", "pad.dragEnd"));

    // The other way round the pad hears nothing: it is where the finger goes down that counts.
    phone.Drag(BesidePad, OnPad);
    EXPECT_THAT(Take(), ElementsAre("field.down", "field.up", "field.dragEnd"));

    // The wheel arrives as a pinch, which is not bound to the pad's area.
    phone.Wheel(BesidePad, 1);
    EXPECT_THAT(Take(), ElementsAre("pad.pinch"));
}

TEST_F(TouchDispatch, APriorityCanChangeButNotToOneThatIsTaken)
{
    pad.inputListener->SetInputPriority(1);
    phone.Press(OnPad);
    EXPECT_THAT(Take(), ElementsAre("field.down", "pad.down"));

    phone.log.ExpectError("Attempted to add duplicate listener: pad");
    phone.log.ExpectError("Attempted to remove non-existant listener: pad");
    // The field already holds 3. The pad loses its old place without getting a new one, so it
    // misses the release of a press it has heard.
    pad.inputListener->SetInputPriority(3);
    phone.Release();
    EXPECT_THAT(Take(), ElementsAre("field.up", "field.tap"));
}

TEST_F(TouchDispatch, APausedControllerHearsNothingAndAResumedOneHearsOnce)
{
    pad.OnPause();
    phone.Wheel(OnPad, 1);
    EXPECT_THAT(Take(), ElementsAre("field.pinch"));

    pad.OnResume();
    // A second resume must not register the handlers twice, or the pad would note two pinches.
    pad.OnResume();
    phone.Wheel(OnPad, 1);
    EXPECT_THAT(Take(), ElementsAre("pad.pinch", "field.pinch"));
}

TEST_F(TouchDispatch, TheWholeScreenIsTheCamerasView)
{
    // The view is 10 units high on 720 pixels, 72 to a unit, and 1280 / 72 gives 17.7778.
    EXPECT_LT(glm::distance(Controller::ScreenToWorldVector({1280, 720}), Vec3(17.7778F, 10, 0)), 1e-3);
}

} // namespace
} // namespace zelmo
