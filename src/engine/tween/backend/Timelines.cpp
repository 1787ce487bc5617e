#include "engine/tween/backend/Timelines.h"

#include "engine/platform/Log.h"

namespace zelmo {

void SequenceTimeline::Insert(float atSeconds, std::shared_ptr<Timeline> part)
{
    if (part->passes < 0) {
        Log::Error("A tween without an end cannot be part of a sequence; it plays once");
        part->passes = 1;
    }
    part->nested = true;
    passSeconds = std::max(passSeconds, static_cast<float>(atSeconds + part->delay + part->Duration()));
    entries.insert(std::ranges::upper_bound(entries, atSeconds, {}, &Entry::start),
                   {atSeconds, std::move(part)});
}

void SequenceTimeline::Show(float progress, bool playing)
{
    ShowMoment(static_cast<double>(Clamp01(progress)) * passSeconds, playing);
}

/// Going back it undoes the later parts first, so that parts which share a property hand it on in order.
void SequenceTimeline::ShowMoment(double time, bool playing)
{
    const bool forward = time >= shownTime;
    shownTime = time;
    const std::size_t count = entries.size();
    for (std::size_t index = 0; index < count && Target(); ++index) {
        const Entry entry = entries[forward ? index : count - 1 - index];
        entry.part->Follow(time - entry.start, playing);
    }
}

} // namespace zelmo
