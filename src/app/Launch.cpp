/*
 * Takes a program from its arguments to its exit status. `Launch` answers the requests that need
 * no engine, then checks the rules, loads the settings, works out the engine's options and takes
 * the lock on the data folder, in that order. A failure at one of these steps ends the run before
 * an engine exists. With the lock held, it either steps a fixed number of frames for a screenshot
 * or runs the engine normally.
 */
#include "app/Launch.h"

#include "app/CommandLine.h"
#include "app/DirectStart.h"
#include "core/Settings.h"
#include "core/services/GameInfo.h"
#include "engine/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/net/Http.h"
#include "engine/platform/Alert.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <random>

namespace zelmo {
namespace {

struct ProductName {
    const char* title;
    const char* folder;
};

ProductName NameOf(Product product)
{
    switch (product) {
    case Product::Plexaro:
        return {"Plexaro", "plexaro"};
    case Product::Tepanyo:
        return {"Tepanyo", "tepanyo"};
    case Product::Drenchford:
        return {"Drenchford", "drenchford"};
    case Product::Developer:
        return {"Zelmo (developer)", "zelmo-dev"};
    default:
        return {"Zelmo", "zelmo"};
    }
}

bool LoadSettings(const std::filesystem::path& file)
{
    if (file.empty()) {
        Log::Error("No settings: name the file with --settings, or let ./run.sh start a local server");
        return false;
    }
    const auto settings = Settings::Load(file);
    // `Use` is reached only with settings that were read in full, so a refused file leaves the
    // current ones as they were.
    if (settings)
        Settings::Use(*settings);
    return settings.has_value();
}

/// The games play only by rules that were read in full. A refused file is a damaged installation, or a
/// designer's slip: the log has the key and the fault, and the alert names the file.
bool RulesHold(Product product)
{
    const std::vector<std::string> refused = RefusedRules(product);
    if (refused.empty())
        return true;
    ShowAlert(NameOf(product).title,
              fmt::format("The rules file {} is damaged, so the app cannot start. Install the app again.",
                          fmt::join(refused, " and ")));
    return false;
}

/// None, after an error in the log, when the command line asks for what cannot be had.
std::optional<EngineOptions> OptionsFor(Product product, const CommandLine& line)
{
    // A frame count makes this a stepped run: no window, a repeatable engine and, without --seed,
    // the seed 1, so that the same command can give the same picture again. A normal run without
    // --seed takes one from the system's random device.
    const bool stepped = line.frames > 0;
    EngineOptions options{.scenes = ScenesOf(product),
                          .dataFolder = line.dataFolder.empty()
                                            ? Files::DefaultDataFolder(NameOf(product).folder)
                                            : std::filesystem::absolute(line.dataFolder),
                          .title = NameOf(product).title,
                          .display = stepped ? Display::None : Display::Window,
                          .orientation = Orientation::Portrait,
                          .seed = line.seed.value_or(stepped ? 1 : std::random_device()()),
                          .repeatable = stepped,
                          .link = line.link,
                          .language = line.language};
    // The folder has to be there before `Launch` takes the lock on it.
    if (const FileResult folder = Files::MakeFolder(options.dataFolder); !folder) {
        Log::Error("No data folder: {}", folder.error);
        ShowAlert(options.title,
                  fmt::format("{}.\n\nThe game keeps its progress there. Make room on the disk, "
                              "or start it with --data-dir and a folder that it can write to.",
                              folder.error));
        return std::nullopt;
    }
    if (line.scene.empty())
        return options;
    // The name is looked up before the direct-start scene is added, so that one cannot be asked
    // for here.
    if (std::ranges::count(options.scenes, line.scene, &SceneEntry::name) == 0) {
        Log::Error("There is no scene \"{}\"; --list-scenes names them all", line.scene);
        return std::nullopt;
    }
    options.scenes = WithDirectStart(std::move(options.scenes), line.scene, GameOfScene(line.scene));
    return options;
}

/// The clocks stand still while the server is asked, so that the picture does not depend on its speed.
void StepFrame(Engine& engine)
{
    constexpr std::chrono::seconds Patience{2};
    constexpr double FrameSeconds = 1.0 / 60;
    if (Http::Pending() > 0)
        Http::Wait(Patience);
    // The engine's time moves on by 1/60 s a step, however long the wait took: --frames 120 shows
    // the scene two seconds in.
    engine.Step(FrameSeconds);
}

/// Frames are counted from the opening of the scene that was asked for.
void TakeScreenshot(EngineOptions options, const CommandLine& line)
{
    Engine engine(std::move(options));
    // These steps are not counted. Without --scene no direct-start scene was added, and the count
    // begins with the product's own first scene.
    while (SceneLoader::CurrentName() == DirectStartSceneName)
        StepFrame(engine);
    for (int frame = 0; frame < line.frames; ++frame)
        StepFrame(engine);
    if (const Bitmap picture = engine.Capture(); !picture.pixels.empty())
        picture.SavePng(line.screenshot);
}

/// Leaves the field to the app that holds the data folder, and gives the exit status.
int YieldToRunningApp(const EngineOptions& options)
{
    // Only a windowed run may pass its link on and call that a success. A stepped run has a
    // picture of its own to make, so for it an occupied folder is a failure.
    if (options.display == Display::Window && DataFolderLock::HandOver(options.dataFolder, options.link)) {
        fmt::print("{} is already running{}.\n", options.title,
                   options.link.empty() ? "" : " and has been given the link");
        return EXIT_SUCCESS;
    }
    Log::Error("The app is already running on the data folder {}; close it, or name another with --data-dir",
               options.dataFolder.string());
    return EXIT_FAILURE;
}

} // namespace

int Launch(Product product, int argc, char** argv)
{
    const CommandLine line = CommandLine::Parse(product, NameOf(product).title, argc, argv);
    if (line.exitStatus)
        return *line.exitStatus;
    // This comes before the rules and settings are read, so the scenes can be listed without a
    // settings file.
    if (line.listScenes) {
        for (const SceneEntry& scene : ScenesOf(product))
            fmt::print("{}\n", scene.name);
        return EXIT_SUCCESS;
    }

    if (!RulesHold(product))
        return EXIT_FAILURE;
    // `OptionsFor` is not called unless the settings were loaded; a failure of either leaves
    // `options` empty.
    auto options = LoadSettings(line.settingsFile) ? OptionsFor(product, line) : std::nullopt;
    if (!options)
        return EXIT_FAILURE;
    // The lock is a local of this function so that it outlives the engine made further down, which
    // works on the same folder.
    const auto lock = DataFolderLock::Take(options->dataFolder);
    if (!lock)
        return YieldToRunningApp(*options);
    if (line.frames > 0) {
        TakeScreenshot(std::move(*options), line);
        // A script can rely on the status: an error counted by the log makes the run fail even
        // when the picture was written.
        return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (product == Product::Developer)
        Log::PrintFrom(Log::Level::Info);
    return Engine(std::move(*options)).Run();
}

} // namespace zelmo
