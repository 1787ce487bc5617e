#include "server/ReceiveMessages.h"

#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "engine/platform/Links.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "server/UserAuthenticator.h"
#include "server/WebToken.h"

#include <utility>

namespace zelmo {
namespace {

constexpr auto FrontEndScene = "Common_FrontEnd";

bool IsFrontEndOpen()
{
    return SceneLoader::CurrentName() == FrontEndScene;
}

/// The front end acts on the transition token when it opens.
void OpenFrontEnd(GameInfo& gameInfo, std::string transition)
{
    gameInfo.TransitionToScene = std::move(transition);
    // A level that is still loading would take the front end's place.
    SceneLoader::DropBackgroundLoads();
    SceneLoader::Load(FrontEndScene);
}

} // namespace

void ReceiveMessages::OnCreate()
{
    Object().SurviveSceneLoads();
}

void ReceiveMessages::OnStart()
{
    OnFocusChanged(true);
    Links::Current().OnIncoming.Add(*this, &ReceiveMessages::TakeLoginLink);
    TakeLoginLink();
}

void ReceiveMessages::OnFocusChanged(bool hasFocus)
{
    if (!hasFocus || IsFrontEndOpen())
        Log::Info("app losing focus");
}

void ReceiveMessages::TakeLoginLink()
{
    if (!Links::Incoming())
        return;
    if (!TokenOfLoginLink(*Links::Incoming()).empty())
        openURLComplete(*Links::TakeIncoming());
    else if (IsBrokenLoginLink(*Links::Incoming()))
        RefuseBrokenLink();
}

void ReceiveMessages::RefuseBrokenLink()
{
    Links::TakeIncoming();
    // Not the link itself, which may carry somebody's token.
    Log::Warning("A sign-in link that cannot sign in was refused.");
    // A game that is running goes on to its end: the front end takes the refusal now if it is open, or when
    // it next opens.
    refusalWaits = true;
    OnBrokenLink();
}

bool ReceiveMessages::TakeWaitingRefusal()
{
    return std::exchange(refusalWaits, false);
}

std::string ReceiveMessages::openURLComplete(std::string_view url)
{
    const std::string token = TokenOfLoginLink(url);
    auto* authenticator = FindService<UserAuthenticator>();
    if (token.empty() || !authenticator || (token == authenticator->JwtToken && IsFrontEndOpen()))
        return {};

    Log::Info("new token found (or token sent from login screen)");
    if (!authenticator->TokenBeforeLink)
        authenticator->TokenBeforeLink = authenticator->JwtToken;
    authenticator->JwtToken = token;
    if (IsFrontEndOpen())
        OnTokenWhileFrontEndOpen();
    else
        OpenFrontEnd(*authenticator->Get<GameInfo>(), "_useToken");
    return token;
}

} // namespace zelmo
