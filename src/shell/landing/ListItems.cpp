/*
 * Fills the entries of the landing screen's lists from the talent and campaign records.
 * `ZelmoButton` keeps the position of its talent, not the record, and hands it to `TalentsView`
 * when clicked. The plain display and the one with a description share the picture and the title.
 */
#include "shell/landing/ListItems.h"

#include "core/text/Localizer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/common/Games.h"
#include "shell/landing/TalentsView.h"

#include <fmt/core.h>

namespace zelmo {

void RemoveItemsOf(SceneObject& list)
{
    for (SceneObject* item : list.Children())
        item->SetActive(false).Destroy();
}

void ShowPictureOf(const ZelmoInfo& zelmo, Image& image)
{
    image.sprite = zelmo.zelmoImage ? zelmo.zelmoImage : Sprite::Load("shell/art", "talent_placeholder");
}

void Zelmo_Display::Display(const ZelmoInfo& zelmo)
{
    ShowPictureOf(zelmo, *zelmo_RawImage);
    Localizer::Show(*zelmo_Title, zelmo.zelmoID);
}

void Zelmo_Display_wText::Display(const ZelmoInfo& zelmo)
{
    Zelmo_Display::Display(zelmo);
    Localizer::Show(*zelmo_Description, zelmo.zelmoID + "_Description");
    // Hebrew and Arabic are written from right to left, so their descriptions are aligned right
    // and the others centred.
    const bool rightToLeft = Localizer::Language() == "he" || Localizer::Language() == "ar";
    zelmo_Description->align = rightToLeft ? TextAlign::Right : TextAlign::Center;
}

void ZelmoButton::Setup(const ZelmoInfo& zelmo, std::size_t index, bool isSuper)
{
    // The index counts within the ordinary or the super talents, as `isSuper` says, so the two
    // must be kept together.
    zelmoIndex = index;
    superZelmo = isSuper;
    Get<Zelmo_Display>()->Display(zelmo);
}

void ZelmoButton::HandleClick()
{
    // Without a `TalentsView` on that object a click does nothing.
    if (auto* talents = Scene::Find<TalentsView>("Controller_Landing"))
        talents->DisplayZelmoPopupClicked(zelmoIndex, superZelmo);
}

void CampaignStatus::Setup(const CampaignInfo& campaign, const GameInfo& info)
{
    Get<RewardTransactionItem>()->label->text = campaign.CampaignTitle;
    for (const ShellGame& game : ShellGames) {
        const bool required = campaign.*game.requiredByCampaign;
        Object().Find(fmt::format("Image_{}", game.code))->SetActive(required);
        // The check needs both flags: a completed game that this campaign does not require shows
        // neither picture nor check.
        Object().Find(fmt::format("Image_{}_check", game.code))->SetActive(required && info.*game.completed);
    }
}

} // namespace zelmo
