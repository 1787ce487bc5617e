/*
 * Shows each level's saved results on its disc and in the level window, and opens the chosen
 * level. A disc reads its record when it starts; a press then either opens the scene at once or
 * asks the controller to show the window. While the window is up, the controller holds the inputs
 * and the discs disabled, and the window's cancel button leads back through hideLevelSelectWindow
 * to enable them again.
 */
#include "defence/level/menus/LevelSelect.h"

#include "core/save/GameDataManager.h"
#include "defence/level/buttons/SpriteButton.h"
#include "defence/level/menus/MenuSprites.h"
#include "defence/level/menus/Navigation.h"
#include "engine/platform/Log.h"

namespace zelmo {

namespace {

/// The letters by which the sprites of the first, second and third star differ.
constexpr std::string_view StarSizes = "SML";
constexpr int StarCount = StarSizes.size();

std::string StarName(int number)
{
    return fmt::format("Star{}", number);
}

} // namespace

void LevelSelectWindow::setLevel(std::string level, std::string levelString, std::string subobjectiveString)
{
    const SceneObject& window = Object();
    window.Find<SpriteButton>("PlayButton")->OnPressed.Add(*this, &LevelSelectWindow::HandlePlay);
    window.Find<SpriteButton>("CancelButton")->OnPressed.Add(*this, &LevelSelectWindow::HandleCancel);
    Level = std::move(level);
    LevelString = std::move(levelString);
    SubobjectiveString = std::move(subobjectiveString);

    // The member is read here because the parameter was moved from above. The record is a copy, so
    // the window shows the results as they were when it was filled.
    const LevelData record = Lookup<GameDataManager>()->Data().getLevelData(Level);
    setChildText(window, "Title", LevelString);
    setChildText(window, "ScoreText", std::to_string(record.score));
    setChildText(window, "BestTimeText", BestTimeText(record.bestTime));
    setChildText(window, "BalloonText", std::to_string(record.balloonsFlicked));
    setChildText(window, "WaterText", std::to_string(record.waterGenerated));
    setChildText(window, "BurstText", std::to_string(record.balloonsBurst));
    // Both outcomes are set, since the window is reused for other levels: a record of 2 shows
    // "Star1" and "Star2" and hides "Star3".
    for (int star = 1; star <= StarCount; ++star)
        setChildActive(window, StarName(star), record.stars >= star);
    setChildSprite(window, "SubObjectiveIcon",
                   record.subObjectiveComplete ? "LC_hat_success" : "LC_hat_fail");
    setChildText(window, "SubObjectiveIcon/SubObjectiveText", SubobjectiveString);
}

void LevelSelectWindow::HandlePlay()
{
    OpenScene(Level, true);
}

void LevelSelectWindow::HandleCancel()
{
    Lookup<Controller_LevelSelect>(Controller_LevelSelect::ObjectName)->hideLevelSelectWindow();
}

void Controller_LevelSelect::OnStart()
{
    Controller_Chalkboards::OnStart();
    // The window must be found before hideLevelSelectWindow uses it. That call also puts the
    // inputs and discs into their enabled state before the intro begins.
    levelSelectWindow = Object().Find<LevelSelectWindow>("Overlay");
    hideLevelSelectWindow();
    GotoState(States::Intro);
}

void Controller_LevelSelect::showLevelSelectWindow(std::string level, std::string levelString,
                                                   std::string subobjectiveString)
{
    levelSelectWindow->Object().SetActive(true);
    levelSelectWindow->setLevel(std::move(level), std::move(levelString), std::move(subobjectiveString));
    disableInputs();
    EnableDiscs(false);
}

void Controller_LevelSelect::hideLevelSelectWindow()
{
    levelSelectWindow->Object().SetActive(false);
    enableInputs();
    EnableDiscs(true);
}

void Controller_LevelSelect::EnableDiscs(bool enable)
{
    // Closing the window must not make a locked level playable, so a disc is enabled only if it is
    // also unlocked.
    for (const auto* disc : chalkboards->GetAllInChildren<ButtonController_LevelSelect>())
        disc->Get<SpriteButton>()->SetEnabled(enable && !disc->Locked());
}

void Controller_LevelSelect::updateChalkboardTether()
{
    // The base goes first, so that the value saved is the tether as it stands after its update.
    Controller_Chalkboards::updateChalkboardTether();
    if (GameDataManager* saves = GetGameDataManager())
        saves->Data().levelSelectChalkboardLocation = currentTether;
}

void ButtonController_LevelSelect::OnStart()
{
    GameDataManager* saves = GetGameDataManager();
    if (!saves)
        return Log::Warning("WARNING: ButtonController_LevelSelect unable to find game data manager. False");

    GameData& data = saves->Data();
    LevelData record = data.getLevelData(level);
    const auto isComplete = [&data](const std::string& name) { return data.getLevelData(name).complete; };
    // A lock is only ever released here. The condition also holds for an empty list of
    // requirements, so a locked level that requires nothing opens at once. The changed copy has to
    // be written back, or the level would still be locked in the saved data.
    if (record.locked && std::ranges::all_of(requiredLevels, isComplete)) {
        record.locked = false;
        data.updateLevelData(record);
    }

    locked = record.locked;
    overrideStats = !record.complete;
    // The button, the disc's sprite and ShowStars all depend on the lock, so it is settled before
    // them.
    EnableButton(!locked);
    ShowMenuSprite(Object(), locked ? "icon_levelselect_disc_locked" : "icon_levelselect_disc");
    ShowStars(record.stars);
}

void ButtonController_LevelSelect::ShowStars(int earned)
{
    // A locked disc hides its stars altogether. Otherwise an earned star gets its lit sprite,
    // where star 2 takes letter 1 of "SML" and so "icon_levelselect_star_M_on"; an unearned one
    // keeps the sprite it already has.
    for (int star = 1; star <= StarCount; ++star) {
        setChildActive(Object(), StarName(star), !locked);
        if (star <= earned)
            setChildSprite(Object(), StarName(star),
                           fmt::format("icon_levelselect_star_{}_on", StarSizes[star - 1]));
    }
}

void ButtonController_LevelSelect::OnPressed()
{
    // Only a completed level gets the window. If no controller is found at the path, the press
    // does nothing.
    if (overrideStats)
        OpenScene(level, true);
    else if (auto* screen = Scene::Find<Controller_LevelSelect>(levelSelectControllerPath))
        screen->showLevelSelectWindow(level, levelString, subobjectiveString);
}

} // namespace zelmo
