#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"

#include <array>

namespace zelmo {

class SpriteRenderer;

/// Animates a robot: it pops in, sends out rings now and then, cheers at a win and shrinks away.
class BotFX : public Component {
public:
    std::array<Ref<SpriteRenderer>, 3> Rings;
    Color BaseColor = White; ///< of the rings
    std::string cheerClip;   ///< of the `SpriteClips` on its object

    /// Both robots stand on their tiles by now.
    virtual void OnIntro();
    void OnOutro();
    void Bounce();
    void Emit();

protected:
    void PopIn(bool mirrored, float delay);

private:
    void ScheduleIdleAction();
    void IdleAction();

    RandomStream chance{0};
    Tween TweenFlow;
};

/// It is drawn looking to the left.
class BlueBotFX final : public BotFX {
public:
    void OnIntro() override;
};

/// It is drawn looking to the right.
class RedBotFX final : public BotFX {
public:
    void OnIntro() override;
};

} // namespace zelmo
