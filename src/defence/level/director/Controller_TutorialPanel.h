/*
 * Declares a slide panel whose button handlers share slideIndex and change it through TurnTo
 * alone.
 */
#pragma once

#include "core/state/StateMachineObject.h"
#include "defence/level/SoundManager_DF.h"

namespace zelmo {

/// Shows slides one at a time, with its children "NextButton", "PreviousButton" and "EndButton".
class Controller_TutorialPanel final : public StateMachineObject {
public:
    DefenceSound tapSound = DefenceSound::UI_ClickSmall;
    DefenceSound professorSound = DefenceSound::UI_ProfessorSpeak;
    std::vector<Template> slides;
    // Must be set if there are slides, as ShowSlide reads its position unchecked.
    Ref<SceneObject> slidePosition;
    Event<> NotifyComplete;

    void OnPressed_Next() { TurnTo(slideIndex + 1); }
    void OnPressed_Previous() { TurnTo(slideIndex - 1); }
    void OnPressed_End();
    void OnPressed_Close() { OnPressed_End(); }

private:
    void OnStart() override;
    // The index survives switching the panel off, so the buttons are matched to it at every
    // enabling.
    void OnEnable() override { ShowFittingButtons(); }

    void Bind(std::string_view buttonName, std::string_view role,
              void (Controller_TutorialPanel::*handler)());
    void TurnTo(int index);
    void ShowSlide();
    void ShowFittingButtons();
    // The cast comes before the subtraction because an unsigned 0 - 1 would wrap round; an empty
    // list gives 0.
    int LastIndex() const { return std::max(static_cast<int>(slides.size()) - 1, 0); }

    Ref<SceneObject> slideObject;
    int slideIndex = 0;
};

} // namespace zelmo
