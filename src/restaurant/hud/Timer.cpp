/*
 * Counts down by game time and raises its events on crossings, comparing the time before and after
 * each frame.
 */
#include "restaurant/hud/Timer.h"

#include "engine/scene/Time.h"
#include "restaurant/Labels.h"
#include "restaurant/SoundManager_TY.h"

#include <fmt/core.h>

namespace zelmo {

namespace {

constexpr std::array<float, 5> TickingSeconds{5, 4, 3, 2, 1};
constexpr int SecondsPerMinute = 60;

} // namespace

void Timer::SetCurrentTime(float seconds)
{
    currentTime = seconds;
    // Only the text stops at 0. Fractions are dropped, so 75.9 shows as 1:15.
    const int whole = static_cast<int>(std::max(seconds, 0.0F));
    tepanyo::SetLabel(Object(), "Text",
                      fmt::format("{}:{:02}", whole / SecondsPerMinute, whole % SecondsPerMinute));
}

void Timer::OnUpdate()
{
    const float previous = currentTime;
    SetCurrentTime(previous - Time::Delta());
    // True only in the frame that crosses 0, so running on below it does not repeat the event.
    if (previous > 0 && currentTime <= 0)
        onTimerZero();

    const auto wasPassed = [&](float second) { return previous > second && currentTime < second; };
    // A long frame that passes two of the seconds still ticks once.
    if (std::ranges::any_of(TickingSeconds, wasPassed))
        SoundManager_TY::Play(RestaurantSound::TimerTick);
}

} // namespace zelmo
