#pragma once

#include "shell/standalone/AccountScreen.h"

namespace zelmo {

/// The games status as a scene of its own. It ignores campaigns, and hands over to "Zelmos" when every game
/// is completed.
class Controller_GamesStatus final : public AccountScreen {
public:
    void BackButtonClicked() override;

private:
    void OnStart() override;

    /// Once its popup is dismissed, the user is signed out.
    void sessionCreationError(const std::string& errorString);
};

} // namespace zelmo
