#pragma once

#include "defence/level/buttons/ButtonController.h"
#include "defence/level/menus/Controller_Chalkboards.h"

namespace zelmo {

/// Shows the best results of a level, with the children "PlayButton" and "CancelButton".
class LevelSelectWindow final : public Component {
public:
    std::string Level; ///< a scene name
    std::string LevelString;
    std::string SubobjectiveString;

    void setLevel(std::string level, std::string levelString, std::string subobjectiveString);

private:
    void HandlePlay();
    void HandleCancel();
};

/// The row of chalkboards that carries the levels' discs. Its child "Overlay" is the level window.
class Controller_LevelSelect final : public Controller_Chalkboards {
public:
    static constexpr auto ObjectName = "LevelSelect";

    void showLevelSelectWindow(std::string level, std::string levelString, std::string subobjectiveString);
    void hideLevelSelectWindow();

private:
    void OnStart() override;
    void updateChalkboardTether() override;
    void EnableDiscs(bool enable);

    Ref<LevelSelectWindow> levelSelectWindow;
};

/// A level's disc. It is locked until the levels that it requires are complete, and then shows the stars
/// earned in its children "Star1" to "Star3".
class ButtonController_LevelSelect final : public ButtonController {
public:
    std::string level; ///< a scene name
    std::string levelString;
    std::string subobjectiveString = "Subobjective goes here";
    std::vector<std::string> requiredLevels;
    std::string levelSelectControllerPath = Controller_LevelSelect::ObjectName;

    bool Locked() const { return locked; }

private:
    void OnStart() override;
    void OnPressed() override;
    void ShowStars(int earned);

    bool locked = false;
    bool overrideStats = false; ///< there are no results to show, so a press opens the level
};

} // namespace zelmo
