#pragma once

#include "engine/scene/Event.h"
#include "engine/tween/Ease.h"

namespace zelmo {

/// What a `Tween` is a handle to: a clock with a delay and passes. Subclasses turn its progress into values;
/// on its own it shows nothing, and serves as a call in a sequence.
class Timeline : public Tracked {
public:
    /// What a punch or shake disturbs; an object has one disturbance of each kind at a time.
    enum class Disturbs { Nothing, Position, Angle, Scale };

    Ease ease = Ease::Linear;
    float delay = 0;
    int passes = 1; ///< negative for no end
    bool yoyo = false;
    bool realTime = false;
    bool paused = false;
    bool backward = false;
    bool running = true; ///< it has yet to reach the end it is heading for
    bool nested = false; ///< a sequence moves it
    bool listed = false; ///< `TweenPlayer` holds it
    Disturbs disturbs = Disturbs::Nothing;

    Event<> Completed;
    Event<> Updated;

    Timeline(const Tracked& target, float passSeconds);

    const Tracked* Target() const { return killed || targetLife.expired() ? nullptr : target; }
    void Kill() { killed = true; }

    double Duration() const;
    double Elapsed() const { return std::max(clock - delay, 0.0); }
    bool HasWayToGo() const { return backward ? clock > 0 : phase != Phase::After; }

    /// Plays on in its direction.
    void Advance(double seconds);
    /// Follows the clock of its sequence. While `playing`, reaching the end completes it.
    void Follow(double time, bool playing);
    void Seek(double secondsAfterDelay);
    void Rewind();
    void Finish();

    virtual void MakeRelative() {}
    virtual void SwapEnds() {}

protected:
    /// `progress` is eased.
    virtual void Show(float /*progress*/, bool /*playing*/) {}
    /// Before its start, or between two passes in the same direction.
    virtual void ShowStart() { Show(0, false); }

    float passSeconds;

private:
    enum class Phase { Before, Within, After };

    Phase PhaseAt(double time) const;
    int PassAt(double time) const;
    void MoveTo(double time, bool playing);
    void ShowInPass(double fraction, bool playing);
    void CrossPassesTo(int newPass, bool playing);

    const Tracked* target;
    std::weak_ptr<const void> targetLife;
    double clock = 0; ///< includes the delay
    Phase phase = Phase::Before;
    int pass = 0;
    bool killed = false;
};

} // namespace zelmo
