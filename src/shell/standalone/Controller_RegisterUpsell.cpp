/*
 * Offers a guest the choice between an account and going on without one. Cancelling only changes
 * the scene. Signing up and logging in share one path, which signs out, asks for a new session and
 * loads the login scene, and differ only in the token they leave in GameInfo.
 */
#include "shell/standalone/Controller_RegisterUpsell.h"

#include "core/services/GameInfo.h"
#include "core/text/LocalizeStaticUIText.h"
#include "engine/scene/SceneLoader.h"
#include "server/UserAuthenticator.h"
#include "shell/common/Games.h"
#include "telemetry/Logger.h"

namespace zelmo {

void Controller_RegisterUpsell::OnStart()
{
    StartAndRetryUploads();
    // Before any play there are no zelmos to keep yet.
    if (!HasPlayedAnyGame(*gameInfo, *authenticator)) {
        At<LocalizeStaticUIText>(InWindow("Panel_RegisterUpsell", "Text_Title1"))
            .SetKey("Log_In_To_Earn_Zelmos");
        At<LocalizeStaticUIText>(InWindow("Panel_RegisterUpsell", "Text_Title2"))
            .SetKey("Account_makes_games_count");
    }
}

void Controller_RegisterUpsell::CancelButtonClicked()
{
    Log::Info("cancel button clicked");
    SceneLoader::Load(authenticator->UnregisteredSession ? "LoggedIn_Vertical" : "Login_Vertical");
}

void Controller_RegisterUpsell::SignupButtonClicked()
{
    Log::Info("signup button clicked");
    SignOutFor("_register");
}

void Controller_RegisterUpsell::LoginButtonClicked()
{
    Log::Info("login button clicked");
    SignOutFor("_login");
}

void Controller_RegisterUpsell::SignOutFor(const char* token)
{
    // Set before the scene is loaded, so that the choice is already in place when the login scene
    // starts.
    gameInfo->TransitionToScene = token;
    Log::Info("LS: logout button pressed, logging out");
    SignOut();
    Log::Info("LS: logout response received");
    Log::Info("LS: game saved");
    // Comes after the sign-out, so that the session is not requested while the old user is still
    // signed in. The old session stays active until the server has created the new one.
    logger->NewSession();
    Log::Info("LS: new session");
    SceneLoader::Load("Login_Vertical");
}

} // namespace zelmo
