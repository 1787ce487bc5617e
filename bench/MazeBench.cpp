#include "maze/GameController_PX.h"
#include "support/app/AppPhone.h"

#include <benchmark/benchmark.h>

namespace zelmo {
namespace {

/// A frame of the largest board, without drawing. It searches for the path, as the frame of a tap does.
void MazeFrame(benchmark::State& state)
{
    AppPhone phone(AppOptions{.scene = "Level_Linked_Difficult_A"});
    phone.Run(3s);
    for (auto _ : state) {
        GameController_PX::Instance->QueuePathUpdate();
        phone.Step();
    }
}

BENCHMARK(MazeFrame)->Name("Frame/maze")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelmo
