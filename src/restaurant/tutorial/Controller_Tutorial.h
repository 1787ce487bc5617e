#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

/// Walks the player through one order in twelve panels, the children "Tutorial_Panel_1" and so on of
/// "Canvas". Each has its state, "tutorial1" and so on, and each step is reported.
class Controller_Tutorial final : public StateMachineObject {
public:
    /// Puts the localized texts into the panels.
    static void ChangeLanguage();
    static void toggleVisibility(SceneObject& object) { object.SetActive(!object.IsActiveSelf()); }

    void Tut1ButtonClicked() { Advance("1", "tutorial1_5"); }
    void Tut1_5ButtonClicked() { Advance("1.5", "tutorial2"); }
    void Tut2ButtonClicked() { Advance("2", "tutorial3"); }
    void Tut3ButtonClicked() { Advance("3", "tutorial4"); }
    void Tut4ButtonClicked();
    void Tut5ButtonClicked() { Advance("5", "tutorial6"); }
    void Tut6ButtonClicked();
    void Tut7ButtonClicked() { Advance("7", "tutorial8"); }
    void Tut8ButtonClicked() { Advance("8", "tutorial9"); }
    void Tut8_5ButtonClicked() { Advance("8.5", "tutorial9"); }
    void Tut9ButtonClicked();
    void RestartButtonClicked();

private:
    void InitStates() override;
    void OnStart() override;

    void Advance(std::string_view step, std::string_view nextState);
    /// A step that needs no touch: the player watches for so long.
    Routine Pause(std::string step, float seconds, std::string nextState);
};

} // namespace zelmo
