#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Lets the device's back key press the `SpriteButton` on its object, while that button takes touches. Where
/// several could answer, only the one that a touch would reach first does.
class BackKeyButton final : public Component {
private:
    void OnUpdate() override;

    bool Answers() const;
    float Priority() const;
};

} // namespace zelmo
