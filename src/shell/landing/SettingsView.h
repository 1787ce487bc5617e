#pragma once

#include "shell/landing/LandingPart.h"

namespace zelmo {

/// The settings, with the hidden buttons by which a game can be played again.
class SettingsView final : public LandingPart {
public:
    void DisplaySettingsMenu() { Landing().GotoState(Controller_Landing::States::Settings); }
    void Begin() { ShowReplayButtons(false); }

    /// One tap on the version text.
    void RevealReplayableGamesClicked();
    void DisplayLanguagePicker() { Show("Panel_LanguagePicker"); }
    void TermsofServiceButtonClicked();
    void PrivacyPolicyButtonClicked();

private:
    static constexpr int EasyReveals = 3;
    static constexpr int TapsAtFirst = 3;
    static constexpr int TapsLater = 27;

    void OnStart() override;

    void ShowReplayButtons(bool shown);

    int clicksToUnlock = TapsAtFirst;
    int unlockCounter = 0;
};

} // namespace zelmo
