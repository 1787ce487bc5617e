#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

/// Walks the player through one order in twelve panels, the children "Tutorial_Panel_1" and so on of
/// "Canvas". Each has its state, "tutorial1" and so on, and each step is reported.
class Controller_Tutorial final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Tutorial1{"tutorial1"};
        static constexpr StateName Tutorial1_5{"tutorial1_5"};
        static constexpr StateName Tutorial2{"tutorial2"};
        static constexpr StateName Tutorial3{"tutorial3"};
        static constexpr StateName Tutorial4{"tutorial4"};
        static constexpr StateName Tutorial4_5{"tutorial4_5"};
        static constexpr StateName Tutorial5{"tutorial5"};
        static constexpr StateName Tutorial6{"tutorial6"};
        static constexpr StateName Tutorial6_5{"tutorial6_5"};
        static constexpr StateName Tutorial7{"tutorial7"};
        static constexpr StateName Tutorial8{"tutorial8"};
        static constexpr StateName Tutorial9{"tutorial9"};
    };

    /// Puts the localized texts into the panels.
    static void ChangeLanguage();
    static void toggleVisibility(SceneObject& object) { object.SetActive(!object.IsActiveSelf()); }

    void Tut1ButtonClicked() { Advance("1", States::Tutorial1_5); }
    void Tut1_5ButtonClicked() { Advance("1.5", States::Tutorial2); }
    void Tut2ButtonClicked() { Advance("2", States::Tutorial3); }
    void Tut3ButtonClicked() { Advance("3", States::Tutorial4); }
    void Tut4ButtonClicked();
    void Tut5ButtonClicked() { Advance("5", States::Tutorial6); }
    void Tut6ButtonClicked();
    void Tut7ButtonClicked() { Advance("7", States::Tutorial8); }
    void Tut8ButtonClicked() { Advance("8", States::Tutorial9); }
    void Tut8_5ButtonClicked() { Advance("8.5", States::Tutorial9); }
    void Tut9ButtonClicked();
    void RestartButtonClicked();

private:
    void InitStates() override;
    void OnStart() override;

    void Advance(std::string_view step, StateName nextState);
    /// A step that needs no touch: the player watches for so long.
    Routine Pause(std::string step, float seconds, StateName nextState);
};

} // namespace zelmo
