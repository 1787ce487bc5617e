#include "shell/standalone/Controller_RegisterUpsell.h"

#include "core/services/GameInfo.h"
#include "engine/scene/SceneLoader.h"
#include "server/UserAuthenticator.h"
#include "telemetry/Logger.h"

namespace zelmo {

void Controller_RegisterUpsell::OnStart()
{
    StartAndRetryUploads();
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
    gameInfo->TransitionToScene = token;
    Log::Info("LS: logout button pressed, logging out");
    SignOut();
    Log::Info("LS: logout response received");
    Log::Info("LS: game saved");
    logger->NewSession();
    Log::Info("LS: new session");
    SceneLoader::Load("Login_Vertical");
}

} // namespace zelmo
