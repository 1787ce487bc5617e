#pragma once

#include "engine/scene/Module.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace zelmo {

class Timeline;

/// Moves the running tweens once a frame, oldest first. Game code reaches it through `Tween`.
class TweenPlayer : public Module<TweenPlayer> {
public:
    /// Adding one that it holds already does nothing.
    void Add(std::shared_ptr<Timeline> timeline);
    /// Those of the target that are running, paused or not.
    std::vector<std::shared_ptr<Timeline>> TimelinesOf(const Tracked& target) const;

    /// Tweens that are made meanwhile wait for the next frame.
    void RunFrame();

private:
    std::vector<std::shared_ptr<Timeline>> timelines;
};

} // namespace zelmo
