#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zelmo {

/// Zooms the main camera out and in again with a sequence of tweens.
class SequenceTest final : public Component {
public:
    bool playSequence = false;           ///< otherwise the paused sequence is sought, frame by frame
    bool enableOverwriteManager = false; ///< has no effect

private:
    void OnStart() override;
    void OnUpdate() override;

    Tween sequence;
};

/// Soon after it starts, has every animated sprite of the scene play the clip that it shows.
class SpriteDemo final : public Component {
    void OnStart() override;
};

} // namespace zelmo
