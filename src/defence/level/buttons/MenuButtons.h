#pragma once

#include "defence/level/buttons/ButtonController.h"

namespace zelmo {

// These three only sound their tap.
class ButtonController_Achievements final : public ButtonController {};
class ButtonController_Facebook final : public ButtonController {};
class ButtonController_GameCenter final : public ButtonController {};

/// Opens a scene.
class ButtonController_Play_Sprite final : public ButtonController {
public:
    std::string loadSceneOnPress = "000_02_LevelSelect";
    std::string firstPlaythroughOverride; ///< if set, opened instead until the first level has been won
    bool showLoadScreen = false;

private:
    void OnPressed() override;
};

/// Opens one scene for a player who is signed in and another for one who is not.
class ButtonController_StartGame final : public ButtonController {
public:
    std::string loggedOutLevelToLoad = "000_04_ZelmoScreen";
    std::string loggedInLevelToLoad = "000_02_LevelSelect";
    bool showLoadScreen = false;

private:
    void OnPressed() override;
};

class ButtonController_Credits_Sprite final : public ButtonController {
public:
    std::string creditsSceneName = "000_05_Credits";

private:
    void OnPressed() override;
};

/// Returns to the app's landing screen.
class ButtonController_ZelmoScreen_Sprite final : public ButtonController {
    void OnPressed() override;
};

/// Begins a feedback mail that describes the device.
class ButtonController_Mail final : public ButtonController {
public:
    std::string to;
    std::string subject;

private:
    void OnPressed() override;
};

class ButtonController_URL final : public ButtonController {
public:
    std::string url;

private:
    void OnPressed() override;
};

/// Opens this app's page in the store.
class ButtonController_Rate final : public ButtonController {
    void OnPressed() override;
};

/// Opens the companion app's page in the store.
class ButtonController_TVL_Sprite final : public ButtonController {
    void OnPressed() override;
};

} // namespace zelmo
