#include "engine/input/Gestures.h"
#include "engine/scene/Time.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class GesturesTest : public testing::Test {
protected:
    GesturesTest()
    {
        Note(gestures.OnFingerDown, "down");
        Note(gestures.OnFingerUp, "up");
        Note(gestures.OnFingerStationaryBegin, "rest(");
        Note(gestures.OnFingerStationaryEnd, ")rest");
        Note(gestures.OnFingerMoveBegin, "move(");
        Note(gestures.OnFingerMoveEnd, ")move");
        Note(gestures.OnFingerLongPress, "long");
        Note(gestures.OnFingerTap, "tap");
        Note(gestures.OnFingerDoubleTap, "double");
        Note(gestures.OnFingerSwipe, "swipe");
        Note(gestures.OnFingerDragBegin, "drag(");
        Note(gestures.OnFingerDragEnd, ")drag");
        Note(gestures.OnPinchBegin, "pinch(");
        Note(gestures.OnPinchEnd, ")pinch");
        Note(gestures.OnRotationBegin, "turn(");
        Note(gestures.OnRotationEnd, ")turn");
    }

    void Note(auto& event, std::string name)
    {
        event.Add(phone, [this, name] { seen.push_back(name); });
    }

    auto Count(const char* name) const { return std::ranges::count(seen, name); }

    Phone phone;
    Gestures& gestures = Gestures::Current();
    std::vector<std::string> seen;
};

TEST_F(GesturesTest, AShakyTapIsATapAndASecondNearbyIsADoubleTap)
{
    phone.Drag({100, 100}, {104, 103}, 50ms);
    EXPECT_THAT(seen, ElementsAre("down", "rest(", ")rest", "move(", ")move", "up", "tap"));
    phone.TapAt({110, 100});
    EXPECT_EQ(seen.back(), "double");

    phone.TapAt({110, 100});
    phone.TapAt({400, 100});
    phone.Run(500ms);
    phone.TapAt({400, 100});
    EXPECT_EQ(Count("tap"), 5);
    EXPECT_EQ(Count("double"), 1);
}

TEST_F(GesturesTest, ALongPressIsTimedInRealTimeAndIsNoTap)
{
    float held = 0;
    gestures.OnFingerUp.Add(phone, [&](int, Vec2, float seconds) { held = seconds; });
    Time::SetScale(0);

    phone.Press({100, 100});
    phone.Run(2s);
    phone.Release();

    EXPECT_THAT(seen, ElementsAre("down", "rest(", "long", ")rest", "up"));
    EXPECT_NEAR(held, 2, 0.02);
}

TEST_F(GesturesTest, TheDeltasOfADragAddUpAndStoppingFirstPreventsASwipe)
{
    Vec2 dragged{0};
    gestures.OnFingerDragMove.Add(phone, [&](int, Vec2, Vec2 delta) { dragged += delta; });

    phone.Press({100, 100});
    phone.MoveTo({400, 160}, 500ms);
    phone.Run(300ms);
    phone.Release();

    EXPECT_THAT(seen, ElementsAre("down", "rest(", ")rest", "move(", "drag(", ")move", "rest(", ")rest", "up",
                                  ")drag"));
    EXPECT_NEAR(glm::distance(dragged, Vec2(300, 60)), 0, 0.01);
}

TEST_F(GesturesTest, ASwipeHasItsDirectionAndTheSameSpeedAtAnyFrameRate)
{
    std::optional<SwipeDirection> direction;
    float speed = 0;
    gestures.OnFingerSwipe.Add(phone, [&](int, Vec2, SwipeDirection way, float pixelsPerSecond) {
        direction = way;
        speed = pixelsPerSecond;
    });
    const struct {
        int framesPerSecond;
        Vec2 way;
        std::optional<SwipeDirection> direction;
    } cases[] = {
        {20, {-200, 0}, SwipeDirection::Left}, {60, {200, 0}, SwipeDirection::Right},
        {240, {0, 200}, SwipeDirection::Up},   {30, {0, -200}, SwipeDirection::Down},
        {60, {200, 200}, std::nullopt},        {60, {30, 0}, std::nullopt},
    };
    for (const auto& swipe : cases) {
        direction.reset();
        phone.frameSeconds = 1.0 / swipe.framesPerSecond;
        phone.Drag({400, 400}, Vec2(400, 400) + swipe.way, 200ms);
        EXPECT_EQ(direction, swipe.direction) << swipe.way.x << ", " << swipe.way.y;
        EXPECT_NEAR(speed, 1000, 1);
    }
}

TEST_F(GesturesTest, TwoFingersPinchAndTurnButNeitherTapNorSwipe)
{
    float growth = 0;
    float turned = 0;
    gestures.OnPinchMove.Add(phone, [&](Vec2, Vec2, float delta) { growth += delta; });
    gestures.OnRotationEnd.Add(phone, [&](Vec2, Vec2, float total) { turned = total; });

    phone.Press({400, 300}, 0);
    phone.Press({500, 300}, 1);
    phone.MoveTo({400, 600}, 200ms, 1);
    phone.Release(1);
    phone.Release(0);

    EXPECT_NEAR(growth, 200, 0.01);
    EXPECT_NEAR(turned, 90, 0.01);
    for (const char* once : {"pinch(", ")pinch", "turn(", ")turn"})
        EXPECT_EQ(Count(once), 1) << once;
    EXPECT_EQ(Count("tap") + Count("swipe"), 0);
}

TEST_F(GesturesTest, TheWheelPinches)
{
    float growth = 0;
    gestures.OnPinchMove.Add(phone, [&](Vec2, Vec2, float delta) { growth += delta; });
    phone.Wheel({100, 100}, -2);
    EXPECT_THAT(seen, ElementsAre("pinch(", ")pinch"));
    EXPECT_LT(growth, 0);
}

TEST_F(GesturesTest, LosingFocusEndsAGestureWithoutCompletingIt)
{
    phone.Press({100, 100});
    phone.MoveTo({400, 100}, 100ms);
    phone.SetFocus(false);
    EXPECT_EQ(seen.back(), ")drag");

    phone.Release();
    EXPECT_EQ(Count("up"), 1);
    EXPECT_THAT(seen, Not(Contains("swipe")));
}

} // namespace
} // namespace zelmo
