#include "engine/draw/Graphics.h"
#include "engine/scene/SceneLoader.h"
#include "support/TemporaryFolder.h"
#include "support/app/FrontEnd.h"
#include "support/players/DefencePlayer.h"
#include "support/players/MazePlayer.h"
#include "support/players/RestaurantPlayer.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <malloc.h>
#include <optional>

// A new user's way through the combined app, drawn in software on every frame: the time of each drawn frame,
// by game, the frame of each scene change, and the memory of the process.

namespace zelmo {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Kilobytes of a field of /proc/self/status, such as "VmHWM".
double StatusKilobytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

double PeakMegabytes()
{
    return StatusKilobytes("VmHWM") / 1024;
}

double ResidentMegabytes()
{
    return StatusKilobytes("VmRSS") / 1024;
}

/// Of the resident memory, what is not a page of a file, such as a library's code.
double AnonymousMegabytes()
{
    return StatusKilobytes("RssAnon") / 1024;
}

/// What the program holds of the memory that it has allocated, without what it has freed.
double AllocatedMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Lets the peak start again from what the process holds now.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(rank, values.size() - 1)];
}

/// What one journey measured.
struct JourneyFigures {
    std::map<std::string, std::vector<double>> framesByPart; ///< milliseconds, by game or "front end"
    std::map<std::string, double> slowestChangeTo;           ///< milliseconds, by the scene that opened
    double peakMegabytes = 0;
    double mostTextureMegabytes = 0;                       ///< of the atlas, after a frame
    std::map<std::string, double> mostTextureMegabytesIn;  ///< by scene
    std::map<std::string, double> mostResidentMegabytesIn; ///< by scene
    std::string peakFrame;                                 ///< the frame by whose end the peak had last risen
    double peakFrameTextureMegabytes = 0;                  ///< the atlas after it
    std::vector<std::string> slowFrontEndFrames;           ///< over the aim, with their scenes
    bool finished = false;
};

class TimedJourney {
public:
    explicit TimedJourney(JourneyFigures& figures) : figures(figures)
    {
        // The pace of the journey test; a frame then holds two physics steps, one more than at 60 a second.
        phone.frameSeconds = 0.04;
        phone.onFrameDone = [this](Clock::time_point start) { Record(start); };
    }

    bool Travel()
    {
        phone.SkipOpening();
        phone.Click("Button_GetStarted");
        phone.Register("grace@example.test", "Hopper-1906");
        return Play("Plexaro", "Button_PlayPX", "Level_Intro_HowTo",
                    [this] { return MazePlayer(phone).PlayGame(); }) &&
               Play("Tepanyo", "Button_PlayZB", "Tutorial",
                    [this] { return RestaurantPlayer(phone).PlayGame(); }) &&
               Play("Drenchford", "Button_PlayDF", "Tutorial_Flick_Flowers",
                    [this] { return DefencePlayer(phone).PlayGame(); });
    }

private:
    bool Play(const char* game, std::string_view button, std::string_view firstScene,
              const std::function<bool()>& playGame)
    {
        phone.Click(button);
        part = game;
        const bool played = phone.UntilScene(firstScene, 30s) && playGame();
        part = FrontEndPart;
        return played && phone.UntilScene("Landing", 30s);
    }

    void Record(Clock::time_point start)
    {
        glFinish();
        const double milliseconds = Milliseconds(Clock::now() - start).count();
        std::vector<double>& partFrames = figures.framesByPart[part];
        partFrames.push_back(milliseconds);
        const std::string& scene = SceneLoader::CurrentName();
        if (part == FrontEndPart && milliseconds > SmoothFrameMilliseconds) {
            figures.slowFrontEndFrames.push_back(fmt::format("{:.1f} ms in {}, its frame {}{}", milliseconds,
                                                             scene, partFrames.size(),
                                                             scene == lastScene ? "" : ", a scene change"));
        }
        const double textureMegabytes = static_cast<double>(Graphics::Current().TextureBytes()) / (1 << 20);
        figures.mostTextureMegabytes = std::max(figures.mostTextureMegabytes, textureMegabytes);
        double& sceneMost = figures.mostTextureMegabytesIn[scene];
        sceneMost = std::max(sceneMost, textureMegabytes);
        const double resident = ResidentMegabytes();
        double& sceneResident = figures.mostResidentMegabytesIn[scene];
        sceneResident = std::max(sceneResident, resident);
        if (const double peak = PeakMegabytes(); peak > peakSeen + 0.5) {
            peakSeen = peak;
            figures.peakFrame = fmt::format("{}, frame {} of the journey ({:.0f} MB resident after it)",
                                            scene, frames, resident);
            figures.peakFrameTextureMegabytes = textureMegabytes;
        }
        ++frames;
        if (scene == lastScene)
            return;
        lastScene = scene;
        double& slowest = figures.slowestChangeTo[scene];
        slowest = std::max(slowest, milliseconds);
    }

    static constexpr const char* FrontEndPart = "front end";
    static constexpr double SmoothFrameMilliseconds = 16.7;

    /// The stand-in back end runs in this process, but keeps what it is sent in a file and no copy of the
    /// requests, as the installed one does: the memory measured is the app's. Kept in memory, the messages of
    /// a journey took 6.5 MB.
    static AppOptions Options(const TemporaryFolder& folder)
    {
        return {.product = Product::Combined,
                .display = Display::Offscreen,
                .server = {.databaseFile = folder.Path() / "server.sqlite", .recordRequests = false}};
    }

    JourneyFigures& figures;
    TemporaryFolder serverFolder;
    FrontEnd phone{Options(serverFolder)};
    std::string part = FrontEndPart;
    std::string lastScene = SceneLoader::CurrentName();
    double peakSeen = 0; ///< megabytes
    int frames = 0;
};

JourneyFigures MeasureJourney()
{
    const auto start = Clock::now();
    JourneyFigures figures;
    ResetPeak();
    figures.finished = TimedJourney(figures).Travel();
    figures.peakMegabytes = PeakMegabytes();
    fmt::print(stderr,
               "A journey took {:.0f} s, with a peak of {:.0f} MB; after it {:.0f} MB are resident and "
               "{:.0f} MB allocated\n",
               std::chrono::duration<double>(Clock::now() - start).count(), figures.peakMegabytes,
               ResidentMegabytes(), AllocatedMegabytes());
    fmt::print(stderr, "  the peak rose last in {}, with {:.0f} MB in the atlas\n", figures.peakFrame,
               figures.peakFrameTextureMegabytes);
    for (const auto& [scene, megabytes] : figures.mostTextureMegabytesIn)
        fmt::print(stderr, "  {}: atlas {:.0f} MB, resident {:.0f} MB\n", scene, megabytes,
                   figures.mostResidentMegabytesIn[scene]);
    for (const std::string& frame : figures.slowFrontEndFrames)
        fmt::print(stderr, "  a slow frame of the front end: {}\n", frame);
    return figures;
}

void ReportFrames(benchmark::State& state, const JourneyFigures& figures)
{
    for (const auto& [part, frames] : figures.framesByPart) {
        state.counters[part + " p99 ms"] = Percentile(frames, 0.99);
        state.counters[part + " max ms"] = Percentile(frames, 1);
    }
}

void ReportSceneChanges(benchmark::State& state, const JourneyFigures& figures)
{
    std::vector<std::pair<double, std::string>> changes;
    for (const auto& [scene, milliseconds] : figures.slowestChangeTo)
        changes.emplace_back(milliseconds, scene);
    std::ranges::sort(changes, std::greater{});
    std::string slowest;
    for (size_t rank = 0; rank < std::min<size_t>(changes.size(), 5); ++rank)
        slowest +=
            fmt::format("{}{} {:.0f} ms", rank == 0 ? "" : ", ", changes[rank].second, changes[rank].first);
    state.SetLabel("slowest scene changes: " + slowest);
    state.counters["slowest change ms"] = changes.empty() ? 0 : changes.front().first;
}

/// Three journeys in one process. The frames are those of the first; the peaks show whether memory grows.
void Journeys(benchmark::State& state)
{
    constexpr int JourneyCount = 3;
    for ([[maybe_unused]] auto _ : state) {
        state.counters["resident MB before"] = ResidentMegabytes();
        state.counters["anonymous MB before"] = AnonymousMegabytes();
        // Only the first journey's frames are reported. A later one's figures go at its end: kept, they would
        // lie amid the freed memory of its engine and hold pages of the heap through the journeys after it.
        std::optional<JourneyFigures> first;
        for (int journey = 0; journey < JourneyCount; ++journey) {
            JourneyFigures figures = MeasureJourney();
            if (!figures.finished)
                return state.SkipWithError("a journey did not reach its end");
            state.counters[fmt::format("peak MB {}", journey + 1)] = figures.peakMegabytes;
            state.counters[fmt::format("texture MB {}", journey + 1)] = figures.mostTextureMegabytes;
            if (!first)
                first = std::move(figures);
        }
        state.counters["resident MB after"] = ResidentMegabytes();
        state.counters["anonymous MB after"] = AnonymousMegabytes();
        state.counters["allocated MB after"] = AllocatedMegabytes();
        ReportFrames(state, *first);
        ReportSceneChanges(state, *first);
    }
}

BENCHMARK(Journeys)->Name("Journey/combined")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace zelmo
