/*
 * Fetches the user's talents, puts their pictures into the slots and opens a popup with the
 * details of the one pressed. The fetch runs as a routine, so a press can come before the data is
 * there. Slots and presses share the same index into the authenticator's list.
 */
#include "shell/standalone/Controller_Zelmos.h"

#include "core/services/GameInfo.h"
#include "engine/ui/Image.h"
#include "server/UserAuthenticator.h"
#include "shell/common/ErrorPopup.h"
#include "shell/landing/ListItems.h"

#include <fmt/core.h>

namespace zelmo {

void Controller_Zelmos::OnStart()
{
    AccountScreen::OnStart();
    Show("Popup_CampaignConfirmation", gameInfo->FromCampaignLink);
    Start(ProcessZelmos());
}

Routine Controller_Zelmos::ProcessZelmos()
{
    const auto fetched = NewOutcome();
    co_await FetchTalents(fetched);
    if (!fetched->succeeded) {
        DisplayAccountError(fetched->error);
        co_return;
    }
    const auto& talents = authenticator->MyZelmos;
    // Bounded by both counts: with two talents, Zelmo0 and Zelmo1 are filled and Zelmo2 keeps what
    // the scene gave it.
    for (std::size_t index = 0; index < std::min(SlotCount, talents.size()); ++index) {
        const auto slot = fmt::format("ScrollView_TopZelmos/Viewport/Content/Zelmo{}", index);
        ShowPictureOf(talents[index], At<Image>(InForm("ScrollView_Landing", slot)));
    }
}

void Controller_Zelmos::DisplayZelmoPopupClicked(std::size_t zelmoIndex)
{
    if (!authenticator->isZelmoDataRetrieved()) {
        Errors().DisplayNetworkError("Downloading zelmos. Please wait.");
        return;
    }
    // A slot beyond the end of the list has no talent behind it, so pressing it does nothing.
    if (zelmoIndex >= authenticator->MyZelmos.size())
        return;
    const ZelmoInfo& talent = authenticator->MyZelmos[zelmoIndex];
    SetText("Popup_ZelmoDescription/Panel_Zelmo/Text_ZelmoTitle", talent.zelmoTitle);
    SetText("Popup_ZelmoDescription/Panel_Zelmo/Text_ZelmoDescription", talent.zelmoDescription);
    ShowPictureOf(talent, At<Image>("Popup_ZelmoDescription/Panel_Zelmo/Image_Zelmo"));
    ShowRating(talent.zelmoStars);
    Show("Popup_ZelmoDescription");
}

/// A rating that does not read as 0 to 5 shows as four and a half.
void Controller_Zelmos::ShowRating(std::string_view zelmoStars)
{
    // Without a point, find gives npos and the whole text is taken. "10" has two characters and
    // counts as unreadable.
    const std::string_view whole = zelmoStars.substr(0, zelmoStars.find('.'));
    const bool readable = whole.size() == 1 && whole[0] >= '0' && whole[0] <= '0' + StarCount;
    const int fullStars = readable ? whole[0] - '0' : StarCount - 1;
    // Only an exact ".5" gives a half, so "3.7" shows three stars. Testing readable first also
    // keeps substr(1) away from an empty text, where it would throw.
    const bool halfStar = !readable || zelmoStars.substr(1) == ".5";
    for (int number = 1; number <= StarCount; ++number) {
        auto& star = At<Image>(fmt::format("Popup_ZelmoDescription/Panel_Zelmo/Stars/Image_Star_{}", number));
        star.sprite = Sprite::Load("shell/art", number <= fullStars ? "star" : "star_half");
        // For "3.5", stars 1 to 3 are full, star 4 is the half one and star 5 is hidden.
        star.Object().SetActive(number <= fullStars + (halfStar ? 1 : 0));
    }
}

void Controller_Zelmos::BackButtonClicked()
{
    // While an error is open, the test stops there and the base class dismisses it, leaving the
    // popups beneath as they are.
    if (Errors().IsOpen() || !CloseFirstShown({"Popup_ZelmoDescription", "Popup_CampaignConfirmation"}))
        AccountScreen::BackButtonClicked();
}

} // namespace zelmo
