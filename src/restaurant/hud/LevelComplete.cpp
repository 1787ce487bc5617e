/*
 * Plays the closing count of a level and then hands over to the next one. The average is read once
 * at the start, and each frame moves the shown stars towards it. Only when the count has ended
 * does a tap reach the tracker and the controller, in that order.
 */
#include "restaurant/hud/LevelComplete.h"

#include "core/text/Localizer.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/Labels.h"
#include "restaurant/hud/ServiceMeter.h"
#include "restaurant/hud/StarMeter.h"

namespace zelmo {

namespace {

constexpr float StarsPerSecond = 2;
constexpr auto LevelCount = "4";

} // namespace

void LevelComplete::OnStart()
{
    satisfactionMeter = Object().Find<StarMeter>("Satisfaction/StarMeter");
    tapText = Object().Find("TapToContinue");
    targetStars = gameController->getServiceMeter().AverageStars();
    satisfactionMeter->displayStars(currentDisplayedStars);
    ChangeLanguage();
    tapText->SetActive(false);
}

void LevelComplete::ChangeLanguage()
{
    const std::string& level = gameController->CurrentLevel().name;
    tepanyo::SetLabel(Object(), "Title",
                      Localizer::LocalizeFormat("Level_1_of_4_Completed", {level, LevelCount}));
    tepanyo::SetLabel(Object(), "CustomersServed/Text", gameController->getServiceMeter().ServedText());
    tepanyo::LocalizeLabel(Object(), "Satisfaction/Text", "Customer_Satisfaction");
    tepanyo::LocalizeLabel(Object(), "TapToContinue", "Tap_Screen_to_Continue");
}

void LevelComplete::OnUpdate()
{
    // A tap during the count is ignored, and so is one in the frame that ends it.
    if (!finishedAnimating) {
        CountUp();
    } else if (Input::PointerWentDown()) {
        GameDataTracker::Get().onLevelEndScreenTouched();
        gameController->startNextLevel();
    }
}

void LevelComplete::CountUp()
{
    currentDisplayedStars += StarsPerSecond * Time::RealDelta();
    // The last step is cut back to the target, so 3.52 becomes 3.5. With a target of 0 the first
    // step of any length ends the count.
    if (currentDisplayedStars > targetStars) {
        currentDisplayedStars = targetStars;
        finishedAnimating = true;
        tapText->SetActive(true);
    }
    satisfactionMeter->displayStars(currentDisplayedStars);
}

} // namespace zelmo
