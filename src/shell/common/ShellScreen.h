#pragma once

#include "core/state/StateMachineObject.h"
#include "server/RequestOutcome.h"
#include "shell/common/ShellPart.h"

namespace zelmo {

/// Base of the controllers of the front end's scenes. Opening one undoes what a game did to time and to the
/// screen, and tells `GameInfo` the device's id.
class ShellScreen : public StateMachineObject, protected ShellPart {
public:
    /// Also run by the device's back key.
    virtual void BackButtonClicked() {}

    /// Takes a language's name, and keeps it for the rest of the run.
    static void PickLanguage(std::string_view language);

    /// These two are the account work that several screens share.
    ///
    /// Signs out, and forgets the saved e-mail address and password.
    void SignOut();
    /// The same for a sign-in that cannot go on, but keeps a campaign link that the player followed.
    void UndoSignIn();
    /// Fetches both talent lists and waits for their pictures. `isZelmoDataRetrieved` says whether it worked,
    /// and the outcome why not.
    Routine FetchTalents(RequestOutcomePtr outcome);

    void OnStart() override;
    void OnUpdate() override;

protected:
    /// The opening of the screens that follow a game, which also send what still waits to be sent.
    void StartAndRetryUploads();
    /// A state that shows one object below the canvas while it lasts, and then calls `begin`, if there is
    /// one.
    void AddViewState(StateName name, std::string view, std::function<void()> begin = nullptr);

private:
    void ForgetSavedCredentials();
};

} // namespace zelmo
