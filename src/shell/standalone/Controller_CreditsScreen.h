#pragma once

#include "shell/common/ShellScreen.h"

namespace zelmo {

/// The credits of the current game. Under any other product's name the scene's own texts stay.
class Controller_CreditsScreen final : public ShellScreen {
public:
    /// Shows the combined app's version under the scene's own texts, whichever game was played last.
    bool ofTheCombinedApp = false;

    /// Back to the common front end.
    void CancelButtonClicked();
    /// Presses the scene's own back button, wherever that leads.
    void BackButtonClicked() override;

private:
    void OnStart() override;
};

} // namespace zelmo
