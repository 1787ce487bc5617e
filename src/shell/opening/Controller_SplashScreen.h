#pragma once

#include "core/state/StateMachineObject.h"

#include <string>

namespace zelmo {

/// Turns the screen upright, shows the logo for a moment and opens the introduction.
class Controller_SplashScreen final : public StateMachineObject {
    void OnStart() override;

    Routine RotateScreen();
};

/// Leaves its scene when any finger is lifted.
class StartSceneInputHandler final : public Component {
public:
    std::string sceneToLoad;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FingerUp(int finger, Vec2 position, float timeHeldDown);
};

/// Notes in the log whether a sign-in is remembered. Signing in with it is `AutoAuthenticator`'s work.
class RememberMe final : public Component {
public:
    void rememberLogin();

private:
    void OnStart() override;
};

} // namespace zelmo
