/*
 * Runs the settings view: the version text, the links to the web pages and the replay buttons that
 * repeated taps on the version reveal.
 */
#include "shell/landing/SettingsView.h"

#include "engine/platform/Links.h"
#include "shell/common/Games.h"

#include <fmt/core.h>

namespace zelmo {

void SettingsView::OnStart()
{
    // The game played last is still the product, but these settings are the combined app's.
    SetText(InForm("ScrollView_Settings", "Button_Version/Text"), "Zelmo v" + gameInfo->CombinedVersion());
}

void SettingsView::RevealReplayableGamesClicked()
{
    if (--clicksToUnlock != 0)
        return;
    // Each of the first three reveals takes 3 taps. The third raises the counter to 3, which is no
    // longer below `EasyReveals`, so later ones take 27. `Begin` hides the buttons but keeps both
    // counts.
    clicksToUnlock = ++unlockCounter < EasyReveals ? TapsAtFirst : TapsLater;
    ShowReplayButtons(true);
}

void SettingsView::TermsofServiceButtonClicked()
{
    Links::Open(Settings::Current().webSite + "/terms/");
}

void SettingsView::PrivacyPolicyButtonClicked()
{
    Links::Open(Settings::Current().webSite + "/data-privacy-and-security/");
}

void SettingsView::ShowReplayButtons(bool shown)
{
    for (const ShellGame& game : ShellGames)
        Show(InForm("ScrollView_Settings", fmt::format("Button_Replay{}", game.panelCode)), shown);
}

} // namespace zelmo
