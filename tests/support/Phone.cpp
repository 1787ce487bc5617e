#include "support/Phone.h"

namespace zelmo {

Phone::Phone(Builder builder, Orientation orientation)
    : Phone(EngineOptions{.scenes = {{"Test", std::move(builder)}}, .orientation = orientation})
{
}

Phone::Phone(EngineOptions options) : options(std::move(options))
{
    Restart();
}

Phone::~Phone() = default;

void Phone::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        engine->Step(frameSeconds);
}

void Phone::Run(Duration duration)
{
    Step(static_cast<int>(std::lround(duration.count() / frameSeconds)));
}

bool Phone::Until(const std::function<bool()>& condition, Duration limit)
{
    for (auto frames = std::lround(limit.count() / frameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

bool Phone::UntilScene(std::string_view name, Duration limit)
{
    return Until([&] { return SceneLoader::CurrentName() == name; }, limit);
}

void Phone::Quit()
{
    engine.reset();
}

void Phone::Restart()
{
    Quit();
    options.dataFolder = DataFolder();
    engine = std::make_unique<Engine>(options);
}

SceneObject& Phone::Object(std::string_view path) const
{
    if (SceneObject* object = Scene::Find(path))
        return *object;
    throw std::runtime_error(fmt::format("No object \"{}\" in \"{}\"", path, SceneLoader::CurrentName()));
}

bool Phone::Shows(std::string_view path) const
{
    const SceneObject* object = Scene::Find(path);
    return object && object->IsActive();
}

} // namespace zelmo
