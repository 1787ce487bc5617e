/*
 * Advances the timelines it holds in the order in which they were added, then drops those that
 * ended, were nested in a sequence or lost their target.
 */
#include "engine/tween/backend/TweenPlayer.h"

#include "engine/scene/Time.h"
#include "engine/tween/backend/Timeline.h"

namespace zelmo {
namespace {

bool RunsByItself(const Timeline& timeline)
{
    return timeline.running && !timeline.nested && timeline.Target();
}

} // namespace

void TweenPlayer::Add(std::shared_ptr<Timeline> timeline)
{
    if (!std::exchange(timeline->listed, true))
        timelines.push_back(std::move(timeline));
}

std::vector<std::shared_ptr<Timeline>> TweenPlayer::TimelinesOf(const Tracked& target) const
{
    std::vector<std::shared_ptr<Timeline>> found;
    for (const auto& timeline : timelines)
        if (timeline->running && timeline->Target() == &target)
            found.push_back(timeline);
    return found;
}

void TweenPlayer::RunFrame()
{
    const std::size_t present = timelines.size();
    // Advancing can add timelines and reallocate the vector, so it is walked by index up to the
    // old size. Nothing is erased until the loop is over.
    for (std::size_t index = 0; index < present; ++index) {
        Timeline& timeline = *timelines[index];
        if (RunsByItself(timeline) && !timeline.paused)
            timeline.Advance(timeline.realTime ? Time::RealDelta() : Time::Delta());
    }

    // Clearing the flag lets a dropped timeline be added again later.
    for (const auto& timeline : timelines)
        timeline->listed = RunsByItself(*timeline);
    std::erase_if(timelines, [](const auto& timeline) { return !timeline->listed; });
}

} // namespace zelmo
