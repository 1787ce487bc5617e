#pragma once

#include "app/Products.h"
#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "localserver/LocalServer.h"
#include "support/Phone.h"

namespace zelmo {

struct AppOptions {
    Product product = Product::Developer;
    /// Opened directly, with its game set up. Without one the app starts as it does for a player.
    std::string scene;
    std::uint64_t seed = 1;
    std::string language;
    std::string link;
    Display display = Display::None;
    localserver::Options server;
};

/// A phone that runs the app with its services, against a local server of its own. When it goes, it fails the
/// test for each request that broke the protocol.
class AppPhone : public Phone {
public:
    localserver::LocalServer server;

    /// A scene that is named has just started on return.
    explicit AppPhone(const AppOptions& app);
    /// Opens a scene of the test's own, named "Test", as a scene of that game (a `GameInfo` number).
    explicit AppPhone(
        Builder builder = [](Scene&) {}, int game = GameInfo::GAME_NONE, AppOptions app = {});

    ~AppPhone() override;

    /// Closes the open batch, runs until everything is delivered, and gives the messages that the server
    /// holds: all, or those of one "eventType".
    std::vector<nlohmann::json> Messages(const std::string& eventType = {});
    /// Signs in through the account client, for a test that is not about the form.
    void SignIn(const localserver::User& user);

    /// A component of the service object.
    template <class T>
    T& Service() const
    {
        return Get<T>(ServiceObjectName);
    }

    /// The current state of the state-driven component on that object.
    std::string State(std::string_view path) const;

private:
    std::vector<std::string> UntranslatedKeys() const;
    void SwitchOn(SceneList scenes, const AppOptions& app, int game);
};

} // namespace zelmo
