#include "app/Products.h"
#include "core/Settings.h"
#include "localserver/LocalServer.h"
#include "support/Phone.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

// From the creation of the engine to the end of its first drawn frame, with an empty data folder, as on the
// first start after installing. The process itself has started before: `bench/launch.sh` times that too.

namespace zelmo {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void Launch(benchmark::State& state, Product product)
{
    localserver::LocalServer server;
    Settings::Use(Settings::Parse(server.AppSettings().dump(), "the local server").value());
    for ([[maybe_unused]] auto _ : state) {
        const auto created = Clock::now();
        Phone phone(EngineOptions{.scenes = ScenesOf(product),
                                  .display = Display::Offscreen,
                                  .orientation = Orientation::Portrait});
        const Seconds creation = Clock::now() - created;
        Seconds frame{};
        phone.onFrameDone = [&](Clock::time_point start) {
            glFinish();
            frame = Clock::now() - start;
        };
        phone.Step();
        state.SetIterationTime((creation + frame).count());
    }
}

void InMilliseconds(benchmark::internal::Benchmark* launch)
{
    launch->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK_CAPTURE(Launch, combined, Product::Combined)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Launch, plexaro, Product::Plexaro)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Launch, tepanyo, Product::Tepanyo)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Launch, drenchford, Product::Drenchford)->Apply(InMilliseconds);

} // namespace
} // namespace zelmo
