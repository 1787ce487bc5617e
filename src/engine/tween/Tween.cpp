/*
 * Implements the tween handle on top of a shared timeline. Nearly every method first asks `Live`
 * for that timeline and does nothing when there is none, so calls on an empty or killed handle are
 * harmless. The option methods change the timeline in place and return a handle to the same one,
 * which is what lets them be chained. The methods that set it going end in `Play`, which passes it
 * to the `TweenPlayer`.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/backend/Timelines.h"
#include "engine/tween/backend/TweenPlayer.h"

namespace zelmo {
namespace {

/// Null for a killed tween, and with an error for one that is no sequence.
SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline)
{
    // A null timeline casts to null, so only a live tween of the wrong type is reported.
    auto* sequence = dynamic_cast<SequenceTimeline*>(timeline.get());
    if (timeline && !sequence)
        Log::Error("Only a sequence can be given parts");
    return sequence;
}

} // namespace

Tween Tween::Append(const Tween& tween) const
{
    // The present length is where the new part starts: after parts that fill 2 seconds, it is
    // inserted at 2.
    const SequenceTimeline* sequence = AsSequence(Live());
    return sequence ? Insert(sequence->Length(), tween) : *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    if (SequenceTimeline* sequence = AsSequence(Live()))
        sequence->Lengthen(seconds);
    return *this;
}

Tween Tween::AppendCall(std::function<void()> action) const
{
    const SequenceTimeline* sequence = AsSequence(Live());
    return sequence ? InsertCall(sequence->Length(), std::move(action)) : *this;
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const
{
    // A part that has been killed is left out, without an error.
    if (SequenceTimeline* sequence = AsSequence(Live()); sequence && tween.Live())
        sequence->Insert(atSeconds, tween.timeline);
    return *this;
}

Tween Tween::InsertCall(float atSeconds, std::function<void()> action) const
{
    // The call is the completion of a timeline of 0 seconds on the sequence's own target. It is
    // not launched by itself, so only the sequence plays it.
    if (const auto live = Live())
        Insert(atSeconds,
               Tween(std::make_shared<Timeline>(*live->Target(), 0)).OnComplete(std::move(action)));
    return *this;
}

Tween Tween::With(Ease ease) const
{
    if (const auto live = Live())
        live->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    // A negative delay counts as none.
    if (const auto live = Live())
        live->delay = std::max(seconds, 0.0F);
    return *this;
}

Tween Tween::Relative() const
{
    if (const auto live = Live())
        live->MakeRelative();
    return *this;
}

Tween Tween::From() const
{
    if (const auto live = Live())
        live->SwapEnds();
    return *this;
}

Tween Tween::Loops(int count) const
{
    // 0 is taken as a single pass; negative counts such as `Forever` are kept as they are.
    if (const auto live = Live())
        live->passes = count == 0 ? 1 : count;
    return *this;
}

Tween Tween::Yoyo(int count) const
{
    if (const auto live = Live())
        live->yoyo = true;
    return Loops(count);
}

Tween Tween::RealTime() const
{
    if (const auto live = Live())
        live->realTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    // The timeline itself is the owner of the handler, so no other object has to be named.
    if (const auto live = Live())
        live->Completed.Add(*live, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const
{
    if (const auto live = Live())
        live->Updated.Add(*live, std::move(action));
    return *this;
}

Tween Tween::Pause() const
{
    if (const auto live = Live())
        live->paused = true;
    return *this;
}

void Tween::Play() const
{
    if (const auto live = Live()) {
        live->paused = false;
        // A tween that has come to rest runs again only if there is way to go in its current
        // direction. The methods below therefore set `backward` before they call this.
        live->running = live->running || live->HasWayToGo();
        TweenPlayer::Current().Add(live);
    }
}

void Tween::PlayForward() const
{
    if (const auto live = Live()) {
        live->backward = false;
        Play();
    }
}

void Tween::PlayBackward() const
{
    if (const auto live = Live()) {
        live->backward = true;
        Play();
    }
}

void Tween::Reverse() const
{
    if (const auto live = Live()) {
        live->backward = !live->backward;
        Play();
    }
}

void Tween::Restart() const
{
    if (const auto live = Live()) {
        // Rewinding comes first, so that `Play` judges the way to go from the start.
        live->Rewind();
        PlayForward();
    }
}

void Tween::Seek(float seconds) const
{
    if (const auto live = Live())
        live->Seek(seconds);
}

void Tween::Kill() const
{
    if (const auto live = Live())
        live->Kill();
}

void Tween::Finish() const
{
    if (const auto live = Live())
        live->Finish();
}

void Tween::KillAll(const Tracked& target)
{
    for (const auto& timeline : TweenPlayer::Current().TimelinesOf(target))
        timeline->Kill();
}

// Pausing does not change this, so awaiting a paused tween goes on waiting.
bool Tween::IsActive() const
{
    return Live() && timeline->running;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !timeline->paused;
}

float Tween::Duration() const
{
    return Live() ? static_cast<float>(timeline->Duration()) : 0;
}

float Tween::Elapsed() const
{
    return Live() ? static_cast<float>(timeline->Elapsed()) : 0;
}

Wait Tween::operator co_await() const
{
    // The copied handle shares the timeline for as long as the wait lasts. Killing the tween ends
    // the wait too, because a tween that is not live counts as done.
    return Wait([tween = *this] { return tween.IsDone(); });
}

std::shared_ptr<Timeline> Tween::Live() const
{
    // A timeline without a target is what counts as killed, even while handles still hold it.
    return timeline && timeline->Target() ? timeline : nullptr;
}

// Lets the `OnComplete` template in the header reach the event where `Timeline` is only declared.
// The pointer leads into the timeline, so use it at once and don't keep it.
Event<>* Tween::Completed() const
{
    return Live() ? &timeline->Completed : nullptr;
}

} // namespace zelmo
