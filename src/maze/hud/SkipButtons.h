#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace zelmo {

class Image;
class Text;

/// Such as "1:59"; empty once the time has run out.
std::string CountdownText(float seconds);

/// Gives the level's one hint when its timer has run out, and from then on skips the level when that timer
/// has.
class HintOrSkipButton final : public Component {
public:
    Ref<Text> TimerText;
    Ref<Text> ButtonText;
    Ref<Image> ButtonImage;
    Sprite HintSprite;
    Sprite SkipSprite;

    void OnClick();
    void ChangeLanguage();

private:
    void OnStart() override { ChangeLanguage(); }
    void OnUpdate() override;

    float TimeToWait() const;
    void GiveHint();
    void Skip();

    bool hasHinted = false;
};

/// Takes the place of `HintOrSkipButton` on a level that has no hint to give. It sends no message.
class SkipTimerButton final : public Component {
public:
    Ref<Text> text;

    void OnClick();

private:
    void OnUpdate() override;
};

} // namespace zelmo
