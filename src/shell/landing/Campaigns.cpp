#include "shell/landing/Campaigns.h"

#include "core/services/GameInfo.h"
#include "core/text/Localizer.h"
#include "server/UserAuthenticator.h"
#include "shell/common/ErrorPopup.h"
#include "shell/landing/CampaignLink.h"
#include "shell/landing/ListItems.h"

namespace zelmo {

void Campaigns::AddZelmoCodeShortcutButtonClicked()
{
    Landing().BackButtonClicked();
    DisplayAddZelmoCode();
}

void Campaigns::SubmitZelmoCodeButtonClicked()
{
    const std::string& code = FieldText(InForm("ScrollView_AddZelmoCode", "InputField_ZelmoCode"));
    if (code.empty())
        Errors().DisplayNetworkError("Zelmo_Code_cannot_be_blan");
    else if (!submission.IsRunning())
        submission = Start(addZelmoCodeSubmit(code));
}

Routine Campaigns::addZelmoCodeSubmit(std::string code)
{
    const auto added = NewOutcome();
    co_await authenticator->addJobCode(std::move(code), added);
    if (!added->succeeded) {
        Errors().DisplayFailure(added->error);
        co_return;
    }
    Errors().DisplayNetworkError(ErrorPopup::FailureKey(authenticator->JobCodeResultTitle), "OK!_");
    Hide("ScrollView_AddZelmoCode");
    co_await Landing().RefreshUser();
}

void Campaigns::parseReferralLink(const std::string& metadata)
{
    if (metadata == "{}")
        gameInfo->FromCampaignLink = false;
    const auto link = CampaignLink::Read(metadata);
    if (!link)
        return;
    gameInfo->CampaignAccessKey = link->accessKey;
    gameInfo->CampaignJobId = link->jobId;

    if (!link->IsComplete()) {
        Errors().DisplayNetworkError("Recevied. No values set yet.broken", "Referral Link - DEBUG");
        gameInfo->FromCampaignLink = false;
    } else if (authenticator->isLoggedIn()) {
        Start(ApplyToJob());
    } else {
        Show("Popup_CampaignActivation");
        gameInfo->FromCampaignLink = true;
    }
}

Routine Campaigns::ApplyToJob()
{
    // It goes after the requests in flight, such as the fetch of the user's record that a sign-in starts.
    co_await Until([this] { return !authenticator->isBusy(); });
    if (!authenticator->isLoggedIn())
        co_return;
    const auto applied = NewOutcome();
    co_await authenticator->applyToJobGraphQL(applied);
    if (!applied->succeeded)
        Errors().DisplayFailure(applied->error);
    else if (Landing().IsInState(Controller_Landing::States::GamesStatus) ||
             Landing().IsInState(Controller_Landing::States::Zelmos))
        DisplayCampaignConfirmationPopup(Landing().IsInState(Controller_Landing::States::Zelmos));
}

void Campaigns::DisplayCampaignConfirmationPopup(bool played)
{
    const char* key = played ? "We_see_you_played_the_gam+++\n{0}"
                             : "We_have_connected_you_to_+++\n{0}\n+++All_that's_left_is_to_pla";
    SetText("Popup_CampaignConfirmation/Panel/Text_Message",
            Localizer::LocalizeFormat(key, {gameInfo->CampaignTitle}));
    Show("Popup_CampaignConfirmation");
}

void Campaigns::DisplayCampaignStatus()
{
    SceneObject& list = At("Panel_CampaignStatus/ScrollView/Viewport/Content");
    RemoveItemsOf(list);
    for (const CampaignInfo& campaign : authenticator->MyCampaigns)
        list.AddChild(campaignStatusTemplate).Get<CampaignStatus>()->Setup(campaign, *gameInfo);
    Show("Panel_CampaignStatus/Panel_EmptyCampaignListOptions", authenticator->MyCampaigns.empty());
    Show("Panel_CampaignStatus");
}

} // namespace zelmo
