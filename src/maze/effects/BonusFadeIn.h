#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace zelmo {

/// Something that drops onto the screen when it is first shown, stays a while and shrinks away.
class BonusEntrance : public Component {
public:
    /// In seconds.
    float Delay = 0;
    float FadeInDuration = 0.35F;
    float Duration = 1;
    float FadeOutDuration = 0.3F;

protected:
    void DropInAndLeave(Ease arriving, Ease leaving);
};

/// A star.
class BonusFadeIn final : public BonusEntrance {
private:
    void OnStart() override;
};

/// A text.
class BonusTextFadeIn final : public BonusEntrance {
private:
    void OnStart() override { DropInAndLeave(Ease::OutCubic, Ease::InCubic); }
};

} // namespace zelmo
