#pragma once

#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "engine/scene/Component.h"
#include "server/UserAuthenticator.h"

namespace zelmo {

/// The debug operations of the front end. Each class goes on the object of the controller that it is named
/// after. A `game` is 0 for Plexaro, 1 for Tepanyo and anything else for Drenchford.
///
/// The operations whose names begin with "Auto" or "auto" have no effect.

/// Sets which games count as completed, and opens "GamesStatus" to show the result.
class GamesStatusDebug final : public Component {
public:
    /// Marks the game as completed.
    void DEBUGSkipGameButtonClicked(int game);

    /// The games that are named are not completed; the others are.
    void DEBUG_AllLocked() { CompleteOnly({}); }
    void DEBUG_PX_Locked() { CompleteOnly({.zb = true, .df = true}); }
    void DEBUG_ZB_Locked() { CompleteOnly({.px = true, .df = true}); }
    void DEBUG_DF_Locked() { CompleteOnly({.px = true, .zb = true}); }
    void DEBUG_ZB_DF_Locked() { CompleteOnly({.px = true}); }
    void DEBUG_PX_DF_Locked() { CompleteOnly({.zb = true}); }
    void DEBUG_PX_ZB_Locked() { CompleteOnly({.df = true}); }
    void DEBUG_NoneLocked() { CompleteOnly({.px = true, .zb = true, .df = true}); }

    /// These two stand for the talents screen's as well, which has this component for the way back.
    void AutoGetUserFromToken() {}
    void AutoLoginToGames() {}

private:
    struct Completed {
        bool px = false;
        bool zb = false;
        bool df = false;
    };

    void CompleteOnly(Completed games);

    Lookup<GameInfo> gameInfo;
};

/// Skips games, and tries the landing screen's languages, links and queries.
class LandingDebug final : public Component {
public:
    /// Marks the game as skipped, and opens "Landing" again.
    void DEBUGSkipGameButtonClicked(int game);
    /// Between English and Arabic.
    void toggleLanguage();
    /// Acts as if the link of the settings' campaign had opened the app.
    void sendFakeCampaignLink();
    /// Logs what a canned reply to the user query holds.
    void parseJson();
    void clickGraphQLButton();
    Routine GraphQLCall();

    void AutoGetUserFromToken() {}
    void AutoLoginToZelmos() {}
    void AutoLoginToGames() {}
    void autoRegisterNewUser() {}
    void autoResetPassword() {}
    Routine autoRegisterSubmit();

private:
    Lookup<GameInfo> gameInfo;
    Lookup<UserAuthenticator> authenticator;
};

/// Signs in from the introduction without a form.
class IntroDebug final : public Component {
public:
    /// Acts as if a login link with the settings' test token had opened the app.
    void pressedURL();
};

} // namespace zelmo
