#include "support/app/AppPhone.h"

#include "app/DirectStart.h"
#include "core/state/StateMachineObject.h"

namespace zelmo {

AppPhone::AppPhone(const AppOptions& app) : Phone(SwitchedOff())
{
    SwitchOn(ScenesOf(app.product), app, GameOfScene(app.scene));
}

AppPhone::AppPhone(Builder builder, int game, AppOptions app) : Phone(SwitchedOff())
{
    app.scene = "Test";
    SceneList scenes = ScenesOf(app.product);
    scenes.push_back({app.scene, std::move(builder)});
    SwitchOn(std::move(scenes), app, game);
}

void AppPhone::SwitchOn(SceneList scenes, const AppOptions& app, int game)
{
    options.scenes =
        app.scene.empty() ? std::move(scenes) : WithDirectStart(std::move(scenes), app.scene, game);
    options.orientation = Orientation::Portrait;
    options.seed = app.seed;
    options.language = app.language;
    options.link = app.link;
    Restart();
    if (!app.scene.empty() && !UntilScene(app.scene))
        throw std::runtime_error(fmt::format("The scene \"{}\" did not open", app.scene));
}

std::string AppPhone::State(std::string_view path) const
{
    return Get<StateMachineObject>(path).GetCurrentStateName();
}

} // namespace zelmo
