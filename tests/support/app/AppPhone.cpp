#include "support/app/AppPhone.h"

#include "app/DirectStart.h"
#include "core/state/StateMachineObject.h"
#include "server/UserAuthenticator.h"
#include "telemetry/Logger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zelmo {

AppPhone::AppPhone(const AppOptions& app) : Phone(SwitchedOff{}), server(app.server)
{
    SwitchOn(ScenesOf(app.product), app, GameOfScene(app.scene));
}

AppPhone::AppPhone(Builder builder, int game, AppOptions app) : Phone(SwitchedOff{}), server(app.server)
{
    app.scene = "Test";
    SceneList scenes = ScenesOf(app.product);
    scenes.push_back({app.scene, std::move(builder)});
    SwitchOn(std::move(scenes), app, game);
}

AppPhone::~AppPhone()
{
    Quit();
    for (const std::string& complaint : server.Complaints())
        ADD_FAILURE() << "The server complains: " << complaint;
}

void AppPhone::SwitchOn(SceneList scenes, const AppOptions& app, int game)
{
    // Tepanyo is told by having ten scenes at most, so its direct start takes the first scene's place.
    if (!app.scene.empty() && app.product == Product::Tepanyo && app.scene != scenes.front().name)
        scenes.erase(scenes.begin());
    Settings::Use(Settings::Parse(server.AppSettings().dump(), "the local server").value());
    options.scenes =
        app.scene.empty() ? std::move(scenes) : WithDirectStart(std::move(scenes), app.scene, game);
    options.orientation = Orientation::Portrait;
    options.display = app.display;
    options.seed = app.seed;
    options.language = app.language;
    options.link = app.link;
    Restart();
    if (!app.scene.empty() && !UntilScene(app.scene))
        throw std::runtime_error(fmt::format("The scene \"{}\" did not open", app.scene));
}

std::vector<nlohmann::json> AppPhone::Messages(const std::string& eventType)
{
    auto& logger = Service<Logger>();
    logger.RetryFailedBatches();
    if (!Until([&] { return logger.QueuedBatchPosts().empty(); }, 60s))
        ADD_FAILURE() << logger.queuedBatchPostsCount() << " batches were not delivered";
    return server.Messages(eventType);
}

void AppPhone::SignIn(const localserver::User& user)
{
    auto& account = Service<UserAuthenticator>();
    const auto request = account.Start(account.authenticate(false, user.email, user.password, ""));
    if (!Until([&] { return !request.IsRunning(); }) || account.UID != user.id)
        throw std::runtime_error("The sign-in failed: " + account.ErrorString);
}

std::string AppPhone::State(std::string_view path) const
{
    return Get<StateMachineObject>(path).GetCurrentStateName();
}

} // namespace zelmo
