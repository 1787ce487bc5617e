/*
 * Drives the robots' animations through tweens and timed calls. `OnIntro` hides the rings, starts
 * the idle cycle and pops the robot in; from then on `IdleAction` sends out rings and schedules
 * itself again, until `OnOutro` cancels the pending call and shrinks the robot. The two robot
 * classes differ only in their delay, and both mirror themselves by the same test.
 */
#include "maze/effects/BotFX.h"

#include "engine/draw/SpriteClips.h"
#include "engine/scene/Scene.h"

namespace zelmo {
namespace {

constexpr Vec3 Vanished{0, 0, 1};
constexpr float ScaleSeconds = 0.5F;

/// Then both are mirrored, so that they still face each other.
bool IsRedRightOfBlue()
{
    const auto* red = Scene::FindFirst<RedBotFX>();
    const auto* blue = Scene::FindFirst<BlueBotFX>();
    // If either robot is missing, the other is not mirrored.
    return red && blue && red->Object().Position().x > blue->Object().Position().x;
}

} // namespace

void BotFX::OnIntro()
{
    for (const auto& ring : Rings)
        ring->Object().SetScale(0);
    // The object's serial seeds the stream, so each robot draws its waits from a stream of its
    // own.
    chance = RandomStream(Object().Serial());
    ScheduleIdleAction();
}

void BotFX::PopIn(bool mirrored, float delay)
{
    // This has to come before the tween, which ends at the scale that the object has by now.
    if (mirrored)
        Object().SetScale({-1, 1, 1});
    Tween::Scale(Object(), Vanished, ScaleSeconds).From().With(Ease::OutBack).Delay(delay);
}

void BotFX::OnOutro()
{
    constexpr float Delay = 0.25F;
    // Without this, a waiting idle action could still send out rings while the robot shrinks.
    CancelCalls();
    Tween::Scale(Object(), Vanished, ScaleSeconds).With(Ease::InBack).Delay(Delay);
}

void BotFX::ScheduleIdleAction()
{
    constexpr float ShortestWait = 10;
    constexpr float LongestWait = 35;
    After(chance.Range(ShortestWait, LongestWait), [this] { IdleAction(); });
}

void BotFX::IdleAction()
{
    Emit();
    // Each round draws a new wait of 10 to 35 seconds.
    ScheduleIdleAction();
}

void BotFX::Bounce()
{
    constexpr Vec3 Hop{0, 0.5F, 0};
    constexpr float HalfSeconds = 1;
    Get<SpriteClips>()->Play(cheerClip);
    // The second move undoes the first, so the robot is back in its place after two seconds.
    Tween::Sequence(*this)
        .Append(Tween::MoveLocalBy(Object(), Hop, HalfSeconds).With(Ease::InBounce))
        .Append(Tween::MoveLocalBy(Object(), -Hop, HalfSeconds).With(Ease::OutBounce));
}

void BotFX::Emit()
{
    constexpr float RingScale = 1.5F;
    constexpr float SpreadSeconds = 1.6F;
    constexpr float FadeSeconds = 1.5F;
    constexpr float SecondsApart = 0.4F;

    // A call during a running emission starts it afresh, so that two sequences never work on the
    // same rings.
    TweenFlow.Kill();
    TweenFlow = Tween::Sequence(*this);
    float start = 0;
    for (const auto& ring : Rings) {
        ring->Object().SetScale(0);
        // The last emission faded the ring out, so its colour has to be restored.
        ring->color = BaseColor;
        TweenFlow.Insert(start, Tween::Scale(ring->Object(), RingScale, SpreadSeconds).With(Ease::OutCubic));
        TweenFlow.Insert(start, Tween::Fade(*ring, 0, FadeSeconds).With(Ease::InCubic));
        // The three rings start at 0, 0.4 and 0.8 seconds, and the last is fully spread at 0.8 +
        // 1.6 = 2.4.
        start += SecondsApart;
    }
}

void BlueBotFX::OnIntro()
{
    constexpr float Delay = 0.75F;
    BotFX::OnIntro();
    PopIn(IsRedRightOfBlue(), Delay);
}

void RedBotFX::OnIntro()
{
    constexpr float Delay = 1;
    BotFX::OnIntro();
    PopIn(IsRedRightOfBlue(), Delay);
}

} // namespace zelmo
