/*
 * Runs the bonus display at the end of a level. `OnStart` hangs the panel on the main camera and
 * hides all its parts; `BeginAnimation` later switches on the stars that fit the success value
 * and, if a section is complete, its text. The stars animate themselves once they are shown, so
 * this code only sets them active and plays the sound.
 */
#include "maze/effects/BonusPanel.h"

#include "core/text/Localizer.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "maze/LevelController_PX.h"
#include "maze/SoundManager_PX.h"
#include "maze/effects/BonusFadeIn.h"

namespace zelmo {
namespace {

void SetShown(std::initializer_list<Component*> parts, bool shown)
{
    for (const Component* part : parts)
        part->Object().SetActive(shown);
}

void Award(std::initializer_list<Component*> stars, SoundType_PX sound)
{
    SetShown(stars, true);
    SoundManager_PX::Play(sound);
}

} // namespace

void BonusPanel::OnStart()
{
    constexpr Vec3 BeforeTheCamera{0, 0, 10};
    // The parent comes first, because the position is meant relative to the camera.
    Object().SetParent(&Camera::Main()->Object());
    Object().SetLocalPosition(BeforeTheCamera);
    SetShown({MiddleStarOne, LeftStarTwo, RightStarTwo, LeftStar, MiddleStar, RightStar, SectionCompleteText},
             false);
    TextCanvas->SetActive(false);
}

void BonusPanel::BeginAnimation(int successValue, float delay)
{
    // The level's name is read when the delay is over, not when the call is made.
    After(delay, [this, successValue] {
        ShowStars(successValue);
        if (LevelController_PX::IsSectionCompleted(SceneLoader::CurrentName()))
            ShowSection(SceneLoader::CurrentName());
    });
}

void BonusPanel::ShowStars(int successValue)
{
    // Each result has its own set of stars, so a single star is not one of the three. `NoStars`
    // matches no branch: nothing is shown and no sound plays, yet the section text may still
    // follow.
    if (successValue == ThreeStars)
        Award({LeftStar, MiddleStar, RightStar}, SoundType_PX::ThreeStar);
    else if (successValue == TwoStars)
        Award({LeftStarTwo, RightStarTwo}, SoundType_PX::TwoStar);
    else if (successValue == OneStar)
        Award({MiddleStarOne}, SoundType_PX::OneStar);
}

void BonusPanel::ShowSection(const std::string& level)
{
    // `OnStart` switched off both the canvas and the text, so both must be switched on again.
    TextCanvas->SetActive(true);
    SectionCompleteText->Object().SetActive(true);
    const std::string section = std::to_string(LevelController_PX::GetSection(level));
    const std::string total = std::to_string(LevelController_PX::GetTotalSections());
    SectionCompleteText->text = Localizer::LocalizeFormat("Section_N_of_M_completed", {section, total});
}

} // namespace zelmo
