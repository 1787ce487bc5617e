#pragma once

#include "shell/common/ShellScreen.h"

namespace zelmo {

/// Asks a guest to sign up or log in, so that the play counts for an account.
class Controller_RegisterUpsell final : public ShellScreen {
public:
    void CancelButtonClicked();
    void SignupButtonClicked();
    void LoginButtonClicked();
    void BackButtonClicked() override { CancelButtonClicked(); }

private:
    void OnStart() override;

    void SignOutFor(const char* token);
};

} // namespace zelmo
