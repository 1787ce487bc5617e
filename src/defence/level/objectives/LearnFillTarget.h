#pragma once

#include "core/state/PauseListener.h"
#include "engine/scene/Component.h"

namespace zelmo {

class Balloon;
class SpriteClips;

/// A target that falls only to a balloon that is full enough. Its child "AnimatedSprite" has the clip
/// "hit heavy".
class LearnFillTarget final : public Component, public PauseListener {
public:
    int balloonStageForToggle = 1;
    Event<LearnFillTarget&> NotifyToggle;

    bool IsComplete() const { return completed; }

    void OnPause() override;
    void OnResume() override;

private:
    void OnStart() override;
    void HandleImpact(Balloon& balloon);
    void CompleteSoon();
    void Complete();

    Ref<SpriteClips> sprite;
    bool completed = false;
    bool paused = false;
};

} // namespace zelmo
