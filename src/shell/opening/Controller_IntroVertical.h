/*
 * Declares the intro's panel numbers, their state names and the button handlers, of which skip,
 * end and login share one exit.
 */
#pragma once

#include "shell/common/ShellScreen.h"

namespace zelmo {

/// Four panels about the platform, which lead to the sign-in scene.
class Controller_IntroVertical final : public ShellScreen {
public:
    static constexpr int maxPanels = 3; ///< the last panel's number

    struct States {
        // The position is the panel's number, so the names must stay in order and grow along with
        // `maxPanels`.
        static constexpr StateName Panels[maxPanels + 1] = {StateName("Panel0"), StateName("Panel1"),
                                                            StateName("Panel2"), StateName("Panel3")};
    };

    void pressedNext();
    void pressedBack();
    void pressedSkip() { pressedLogin(); }
    void pressedEnd() { pressedLogin(); }
    void pressedLogin();
    void pressedSignup();
    void pressedLaunchApp(std::string_view appName);

    void BackButtonClicked() override { pressedBack(); }

private:
    static StateName PanelState(int number);

    void InitStates() override;
    void OnStart() override;

    void GotoPanel(int number);
    void PanelBegin();

    // Ranges from 0 to `maxPanels` and is changed only by `GotoPanel`.
    int currentPanel = 0;
};

} // namespace zelmo
