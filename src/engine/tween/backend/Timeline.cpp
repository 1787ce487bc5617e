/*
 * Turns time into eased progress for the subclasses to show. Advance, Follow, Seek, Rewind and
 * Finish all go through MoveTo, which sets clock, phase and pass together and then shows the
 * value. Showing a value can run code that kills the timeline, so the target is asked for again
 * afterwards.
 */
#include "engine/tween/backend/Timeline.h"

#include "engine/scene/Time.h"

#include <limits>

namespace zelmo {

Timeline::Timeline(const Tracked& target, float passSeconds)
    : passSeconds(passSeconds > 0 ? passSeconds : 0), target(&target), targetLife(target.Life())
{
}

double Timeline::Duration() const
{
    if (passes < 0 && passSeconds > 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(passSeconds) * std::abs(passes);
}

void Timeline::Advance(double seconds)
{
    MoveTo(backward ? clock - seconds - TimeTolerance : clock + seconds, !backward);
    if (!running || HasWayToGo() || !Target())
        return;
    running = false;
    if (!backward)
        Completed();
}

void Timeline::Follow(double time, bool playing)
{
    const bool hadEnded = phase == Phase::After;
    MoveTo(time, playing);
    // Moved back from its end, it runs again and can complete once more.
    running = phase != Phase::After;
    if (playing && !hadEnded && !running && Target())
        Completed();
}

void Timeline::Seek(double secondsAfterDelay)
{
    // Forces MoveTo to show the value, which it skips when the phase stays before or after.
    phase = Phase::Within;
    MoveTo(delay + std::max(secondsAfterDelay, 0.0), false);
}

void Timeline::Rewind()
{
    MoveTo(-1, false);
}

void Timeline::Finish()
{
    const bool completes = std::exchange(running, false);
    if (completes) {
        // An endless timeline ends with its current pass, which gives it a finite duration to move
        // to.
        if (passes < 0)
            passes = pass + 1;
        MoveTo(delay + Duration(), true);
    }
    const bool survived = Target() != nullptr;
    Kill();
    if (completes && survived)
        Completed();
}

Timeline::Phase Timeline::PhaseAt(double time) const
{
    // A small step back from the end still lies within the tolerance. Counted as After, it would
    // be put back at the end.
    if (time + TimeTolerance >= delay + Duration() && !(backward && time < clock))
        return Phase::After;
    return time < delay ? Phase::Before : Phase::Within;
}

int Timeline::PassAt(double time) const
{
    if (passSeconds == 0 || time <= delay)
        return 0;
    // With a delay of 1 and passes of 2 seconds, time 5.5 is in pass 2. At the exact end the index
    // equals `passes`, hence the cap.
    const int index = static_cast<int>((time - delay) / passSeconds);
    return passes < 0 ? index : std::min(index, passes - 1);
}

/// Outside its own time it leaves the value alone, which then belongs to its neighbours in a sequence.
void Timeline::MoveTo(double time, bool playing)
{
    const Phase previous = std::exchange(phase, PhaseAt(time));
    clock = phase == Phase::After ? delay + Duration() : std::max(time, 0.0);
    if ((phase == previous && phase != Phase::Within) || !Target())
        return;

    CrossPassesTo(PassAt(clock), playing);
    if (phase == Phase::Before)
        ShowStart();
    else if (phase == Phase::After || passSeconds == 0)
        ShowInPass(1, playing);
    else
        ShowInPass(Elapsed() / passSeconds - pass, playing);
    if (Target())
        Updated();
}

void Timeline::ShowInPass(double fraction, bool playing)
{
    const bool returning = yoyo && pass % 2 == 1;
    Show(Eased(ease, static_cast<float>(returning ? 1 - fraction : fraction)), playing);
}

/// Each pass is played to its end, so that a sequence misses none of its calls.
void Timeline::CrossPassesTo(int newPass, bool playing)
{
    for (; playing && pass < newPass && Target(); ++pass) {
        ShowInPass(1, playing);
        if (!yoyo)
            ShowStart();
    }
    pass = newPass;
}

} // namespace zelmo
