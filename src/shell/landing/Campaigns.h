#pragma once

#include "shell/landing/LandingPart.h"

namespace zelmo {

/// Ties the user's play to a job application, by a typed code or by a link, and lists the user's jobs.
class Campaigns final : public LandingPart {
public:
    Template campaignStatusTemplate; ///< carries a `CampaignStatus`

    void DisplayAddZelmoCode() { Show("ScrollView_AddZelmoCode"); }
    /// From the list of jobs, which it closes.
    void AddZelmoCodeShortcutButtonClicked();
    void SubmitZelmoCodeButtonClicked();

    /// Takes a link's metadata as `ReferralLinks` delivers it.
    void parseReferralLink(const std::string& metadata);
    /// Applies to the job of the link, and confirms it.
    Routine ApplyToJob();

    void DisplayCampaignStatus();

private:
    Routine addZelmoCodeSubmit(std::string code);
    void DisplayCampaignConfirmationPopup(bool played);

    RoutineHandle submission;
};

} // namespace zelmo
