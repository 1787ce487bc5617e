#pragma once

/// Small components whose one operation a button of the front end calls.

#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

class ButtonController_Credits final : public Component {
public:
    std::string sceneName; ///< when empty, the current product's credits

    void CreditsButtonClicked();
};

class ButtonController_Title final : public Component {
public:
    /// Opens "Landing".
    void TitleButtonClicked();
};

class ButtonController_LaunchApp final : public Component {
public:
    /// Opens that app's store page, unless it is the one that is running.
    void pressedLaunchApp(std::string_view appName);
};

class ButtonController_TVL final : public Component {
public:
    /// Opens the companion app's store page.
    void TVL_Clicked();
};

class ButtonController_Zelmo final : public Component {
public:
    /// Opens the current game's first scene directly, without a new game session.
    void ZelmoButtonClicked();
};

class ButtonController_Play final : public Component {
public:
    /// Loads the restaurant's tutorial in the background.
    void PlayButtonClicked();
};

/// Only notes the press in the log; its settings have no effect.
class ButtonController_Login final : public Component {
public:
    std::string loadSceneOnPress = "000_02_LevelSelect";
    std::string firstPlaythroughOverride;
    bool showLoadScreen = false;

    void LoginButtonClicked();
};

} // namespace zelmo
