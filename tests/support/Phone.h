#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/LogWatcher.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <functional>
#include <memory>

namespace zelmo {

using namespace std::chrono_literals;

/// Runs scenes as a phone would, but without a display, on stepped clocks and in a temporary data folder.
/// It can own event subscriptions: `button.OnClick.Add(phone, [&] { ++clicks; })`.
class Phone : public Tracked {
public:
    using Duration = std::chrono::duration<double>;
    using Builder = std::function<void(Scene&)>;

    LogWatcher log;
    double frameSeconds = 1.0 / 60;

    /// Opens one scene, named "Test". Its start hooks have run on return, but no frame has.
    explicit Phone(
        Builder builder = [](Scene&) {}, Orientation orientation = Orientation::Landscape);
    /// The data folder is filled in.
    explicit Phone(EngineOptions options);
    ~Phone() override;

    void Step(int frames = 1);
    /// Steps frames for so much real time.
    void Run(Duration duration);
    /// Steps frames until the condition holds, and says whether it did within the limit.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, Duration limit = 10s);
    [[nodiscard]] bool UntilScene(std::string_view name, Duration limit = 10s);

    /// Closes the app in order; the data folder stays.
    void Quit();
    /// Quits if need be and starts the app again.
    void Restart();

    /// As `Scene::Find`, but it throws, which fails the test, when there is no such object.
    SceneObject& Object(std::string_view path) const;

    template <class T>
    T& Get(std::string_view path) const
    {
        if (T* component = Object(path).Get<T>())
            return *component;
        throw std::runtime_error(fmt::format("\"{}\" has no {}", path, typeid(T).name()));
    }

    /// Whether there is such an object and it is active.
    bool Shows(std::string_view path) const;

    const std::filesystem::path& DataFolder() const { return dataFolder.Path(); }

protected:
    /// For a subclass that has more to set up before it calls `Restart`.
    struct SwitchedOff {};
    explicit Phone(SwitchedOff) {}

    EngineOptions options;

private:
    TemporaryFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

} // namespace zelmo
