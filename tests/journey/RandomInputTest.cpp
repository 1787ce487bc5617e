#include "engine/platform/Screen.h"
#include "engine/scene/Random.h"
#include "support/app/AppPhone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

/// Does to the phone what a small child would.
class Child {
public:
    Child(Phone& phone, std::uint64_t seed) : phone(phone), whim(seed) {}

    void Play(int moves)
    {
        for (; moves > 0 && !Engine::Current().QuitRequested(); --moves)
            Move();
    }

private:
    Vec2 Somewhere() { return Vec2(whim.Value(), whim.Value()) * Screen::Size(); }

    void Move()
    {
        const float choice = whim.Value();
        if (choice < 0.70F)
            phone.TapAt(Somewhere());
        else if (choice < 0.82F)
            Scrawl();
        else if (choice < 0.86F)
            PressWithTwoFingers();
        else if (choice < 0.89F)
            phone.Type("a@é.ع|");
        else if (choice < 0.91F)
            phone.Back();
        else if (choice < 0.93F)
            LookAwayWhileTouching();
        else
            phone.Run(Phone::Duration(2 * whim.Value()));
    }

    void Scrawl()
    {
        const Vec2 from = Somewhere();
        phone.Drag(from, Somewhere());
    }

    void PressWithTwoFingers()
    {
        phone.Press(Somewhere(), 0);
        phone.Press(Somewhere(), 1);
        phone.MoveTo(Somewhere(), 200ms, 1);
        phone.Release(0);
        phone.Release(1);
    }

    void LookAwayWhileTouching()
    {
        phone.Press(Somewhere());
        phone.SetFocus(false);
        phone.Release();
        phone.SetFocus(true);
    }

    Phone& phone;
    RandomStream whim;
};

/// A crash, an error in the log or a request that breaks the protocol fails the test. For a longer hunt,
/// `test-journey --gtest_shuffle --gtest_repeat=100` draws new seeds and prints them.
void HandToAChild(AppOptions app, int moves)
{
    app.seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
    AppPhone phone(app);
    phone.frameSeconds = 0.05;
    Child(phone, app.seed).Play(moves);
}

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names;
    for (const SceneEntry& scene : ScenesOf(Product::Combined))
        names.push_back(scene.name);
    std::erase(names, "Menu"); // it is only ever added to another scene
    return names;
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, OpensAndBearsRandomInput)
{
    HandToAChild({.scene = GetParam()}, 300);
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(SceneNames()),
                         [](const auto& scene) { return scene.param; });

TEST(EveryProduct, BearsRandomInputFromItsSplashOn)
{
    for (const Product product : {Product::Combined, Product::Plexaro, Product::Tepanyo, Product::Drenchford})
        HandToAChild({.product = product}, 1500);
}

} // namespace
} // namespace zelmo
