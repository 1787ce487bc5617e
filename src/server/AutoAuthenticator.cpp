#include "server/AutoAuthenticator.h"

#include "core/save/GameDataManager.h"
#include "core/services/Lookup.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "server/UserAuthenticator.h"

namespace zelmo {

void AutoAuthenticator::OnStart()
{
    Log::Info("start autoauthenticator");
    const auto* authenticator = Scene::Find<UserAuthenticator>(ServiceObjectName);
    if (!authenticator || !authenticator->isLoggedIn())
        Start(authenticate());
}

Routine AutoAuthenticator::authenticate()
{
    Log::Info("autoauthenticator running authenticate");
    co_await NextFrame();

    auto* authenticator = Scene::Find<UserAuthenticator>(ServiceObjectName);
    auto* saves = Scene::Find<GameDataManager>(ServiceObjectName);
    if (!authenticator || !saves)
        co_return;

    const std::string email = saves->Data().loggedInUserEmail;
    const std::string password = GameData::loggedInUserPassword();
    if (!email.empty() && !password.empty())
        co_await authenticator->authenticate(false, email, password, "");
}

} // namespace zelmo
