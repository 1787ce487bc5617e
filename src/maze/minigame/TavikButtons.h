#pragma once

#include "engine/ui/UiControl.h"

namespace zelmo {

class Text;

/// An answer of the `TavikMinigame` among its parents.
class TavikButton final : public UiControl {
public:
    Ref<Text> ButtonLabel;
    bool Correct = false;

    /// Makes it blank, and wrong to press.
    void Reset();
    void SetButton(std::string letter, bool correct);
    void OnClick();

private:
    void Tapped(Vec2) override { OnClick(); }
};

/// The button that the player holds until the question comes.
class TavikButtonHome final : public UiControl {
public:
    /// It takes input again.
    void ResetState();

private:
    void OnUpdate() override;
    void Tapped(Vec2) override {}

    bool wasPressed = false;
    bool buttonDown = false; ///< a hold is being timed
    float buttonPressTime = 0;
};

/// Fills the image on its object with the time that is left for the answer.
class TavikAnswerTimer final : public Component {
private:
    void OnUpdate() override;
};

} // namespace zelmo
