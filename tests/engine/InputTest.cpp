#include "engine/input/Input.h"
#include "engine/draw/Camera.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Gestures.h"
#include "engine/input/InputFilter.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;

class Target final : public Component {
public:
    int presses = 0;
    int releases = 0;

private:
    void OnUpdate() override { presses += Get<Collider2D>()->WasPressed(); }
    void OnPointerRelease() override { ++releases; }
};

/// Takes the fingers that land on the screen's left half, and the Enter key.
class LeftPanel final : public InputFilter {
public:
    LeftPanel() { Input::SetFilter(this); }
    ~LeftPanel() { Input::SetFilter(nullptr); }

    bool FingerDown(int, Vec2 position) override { return position.x < 640; }
    void FingerMoved(int, Vec2) override { seen.push_back("moved"); }
    void FingerUp(int, Vec2) override { seen.push_back("up"); }
    void FingerCancelled(int) override { seen.push_back("cancelled"); }
    bool Wheel(Vec2, float) override { return false; }
    bool KeyDown(const KeyPress& press) override { return press.key == Key::Enter; }
    bool Text(std::string_view) override { return false; }

    std::vector<std::string> seen;
};

/// One world unit is 100 pixels, and the origin is at (640, 360).
void BuildTargets(Scene& scene)
{
    scene.Add("Camera").Add<Camera>().orthographicSize = 3.6F;
    SceneObject& coin = scene.Add("Coin").At(1, 0, -1);
    coin.Add<Collider2D>().SetCircle(1);
    coin.Add<Target>();
    SceneObject& board = scene.Add("Board");
    board.Add<Collider2D>().SetBox({8, 4});
    board.Add<Target>();
}

TEST(Input, APressAndAReleaseWithinOneFrameBothCount)
{
    Phone phone(BuildTargets);
    Input::FingerDown(0, {740, 360});
    Input::FingerUp(0, {741, 360});
    Input::FingerMove(0, {0, 0});
    Input::KeyDown({Key::Back});
    Input::KeyUp(Key::Back);

    phone.Step();
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerWentUp() && Input::BackWentDown());
    EXPECT_FALSE(Input::PointerIsDown() || Input::KeyIsDown(Key::Back));
    phone.Step();
    EXPECT_FALSE(Input::PointerWentDown() || Input::PointerWentUp() || Input::BackWentDown());
    EXPECT_EQ(phone.Get<Target>("Coin").presses, 1);
    EXPECT_EQ(phone.Get<Target>("Coin").releases, 1);
}

TEST(Input, AReleaseReachesOnlyTheFrontMostColliderAndOnlyIfThePressDidToo)
{
    Phone phone(BuildTargets);
    const Target& coin = phone.Get<Target>("Coin");
    const Target& board = phone.Get<Target>("Board");

    phone.TapAt({740, 360});
    phone.Drag({740, 360}, {400, 360});
    phone.Drag({400, 360}, {740, 360});
    EXPECT_EQ(coin.releases, 1);
    EXPECT_EQ(board.releases, 0);
    EXPECT_EQ(board.presses, 3);

    phone.Press({740, 360});
    phone.Object("Coin").Destroy();
    phone.Step();
    phone.Release();
    EXPECT_EQ(board.releases, 0);
    phone.TapAt({740, 360});
    EXPECT_EQ(board.releases, 1);
}

TEST(Input, AColliderFollowsInheritedScaleAndTurn)
{
    Phone phone;
    SceneObject& parent = Scene::Current().Add("Parent").At(10, 0).SetLocalAngle(90).SetScale({-2, 1, 1});
    const auto& collider = parent.AddChild("Child").Add<Collider2D>().SetBox({2, 1}, {1, 0});

    EXPECT_TRUE(collider.Contains({10.4F, -3.9F}));
    EXPECT_FALSE(collider.Contains({10.6F, -3.9F}));
    EXPECT_FALSE(collider.Contains({10, 1}));
    parent.SetScale(0);
    EXPECT_FALSE(collider.Contains({10, 0}));
}

TEST(Input, ASwallowedFingerStaysWithTheFilterWhereverItGoes)
{
    Phone phone(BuildTargets);
    LeftPanel panel;
    int gestures = 0;
    Gestures::Current().OnFingerDown.Add(phone, [&] { ++gestures; });
    Gestures::Current().OnFingerUp.Add(phone, [&] { ++gestures; });

    phone.Press({400, 360});
    EXPECT_TRUE(Input::RawPointerWentDown() && Input::RawPointerIsDown());
    EXPECT_FALSE(Input::PointerWentDown() || Input::PointerIsDown());
    phone.MoveTo({900, 360}, 0s);
    phone.Release();
    phone.Press({400, 360});
    phone.SetFocus(false);

    EXPECT_THAT(panel.seen, ElementsAre("moved", "up", "cancelled"));
    EXPECT_EQ(gestures, 0);
    EXPECT_EQ(phone.Get<Target>("Board").presses + phone.Get<Target>("Board").releases, 0);
}

TEST(Input, KeysAndTextReachTheGameUnlessTakenRepeatedOrUnasked)
{
    Phone phone;
    LeftPanel panel;
    phone.PressKey(Key::Enter);
    EXPECT_FALSE(Input::KeyWentDown(Key::Enter));
    phone.PressKey({.key = Key::Backspace, .repeat = true});
    EXPECT_FALSE(Input::KeyWentDown(Key::Backspace));
    EXPECT_EQ(Input::KeyStrokes(Key::Backspace), 1);

    phone.Type("no");
    EXPECT_EQ(Input::TypedText(), "");
    Input::StartTextEntry();
    phone.Type("yés");
    EXPECT_EQ(Input::TypedText(), "yés");
}

} // namespace
} // namespace zelmo
