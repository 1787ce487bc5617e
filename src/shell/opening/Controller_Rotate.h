#pragma once

#include "core/state/StateMachineObject.h"
#include "shell/common/ShellPart.h"

namespace zelmo {

/// Carries the player between the upright front end and a game: it shows the game's logo, turns the screen
/// and loads the scene that the transition token names.
class Controller_Rotate final : public StateMachineObject, ShellPart {
public:
    bool toVertical = true;
    std::string targetScene = "Landing"; ///< when the token is empty

private:
    void OnStart() override;

    Routine RotateScreen();
    Routine TurnToLandscape();
};

} // namespace zelmo
