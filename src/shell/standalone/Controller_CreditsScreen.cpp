/*
 * Fills the credits panel from a table looked up by the current game's name. The combined app
 * takes another path: it replaces the version alone and skips the table. Leaving goes through the
 * cancel button, which loads the common front end.
 */
#include "shell/standalone/Controller_CreditsScreen.h"

#include "core/services/GameInfo.h"
#include "core/text/LocalizeStaticUIText.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"

namespace zelmo {
namespace {

// The name is a string_view, so the search compares characters and not pointers. The title and
// trademarks are text keys, while the version is shown as it stands.
struct GameCredits {
    std::string_view gameName;
    const char* title;
    const char* version;
    const char* trademarks;
};

constexpr GameCredits Credits[] = {
    {GameInfo::GameNameTY, "TY_Title", "v1.15.08", "Zoomble_are_trademarks_owned_by_Zelmo"},
    {GameInfo::GameNameDF, "DF_Title", "v1.09.01", "Crackwell_are_trademarks_owned_by_Zelmo"},
    {GameInfo::GameNamePX, "Plexaro", "v1.07.00", "Plexaro_are_trademarks_owned_by_Zelmo"},
};

} // namespace

void Controller_CreditsScreen::OnStart()
{
    StartAndRetryUploads();
    if (ofTheCombinedApp) {
        SetText(InWindow("Panel_Credits", "Text_Title2"), "v" + gameInfo->CombinedVersion());
        return;
    }

    const auto* credits = std::ranges::find(Credits, gameInfo->GameName, &GameCredits::gameName);
    if (credits == std::end(Credits))
        return;
    At<LocalizeStaticUIText>(InWindow("Panel_Credits", "Text_Title1")).SetKey(credits->title);
    SetText(InWindow("Panel_Credits", "Text_Title2"), credits->version);
    // Both credits go into one key. For the last row it is
    // "Plexaro_are_trademarks_owned_by_Zelmo", then "+++", a line break, "+++" and
    // "Engine_credit".
    At<LocalizeStaticUIText>(InWindow("Panel_Credits", "Text_Title3"))
        .SetKey(std::string(credits->trademarks) + "+++\n+++Engine_credit");
}

void Controller_CreditsScreen::CancelButtonClicked()
{
    SceneLoader::Load("Common_FrontEnd");
}

void Controller_CreditsScreen::BackButtonClicked()
{
    At<Button>("Panel_Credits/Button_Cancel").OnClick();
}

} // namespace zelmo
