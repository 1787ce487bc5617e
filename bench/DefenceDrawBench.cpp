/*
 * Times the redrawing of one crowded moment of the siege. A DefencePlayer first plays up to that
 * moment, and the timed loop then draws it again and again without stepping the game.
 */
#include "defence/level/LevelController.h"
#include "engine/draw/Graphics.h"
#include "support/app/AppPhone.h"
#include "support/players/DefencePlayer.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace zelmo {

namespace {

/// The siege with a wave left to pile up and a splash in the air.
void DrawSiege(benchmark::State& state)
{
    constexpr int ThrowsBefore = 16;
    AppPhone phone(AppOptions{.scene = "The_Siege"});
    DefencePlayer player(phone);
    if (!player.WatchIntro())
        return state.SkipWithError("the siege did not begin");
    player.PlayUntil([] { return LevelController::Find()->BalloonsFlicked() >= ThrowsBefore; });
    phone.Run(16s);
    // One more throw, the seventeenth, which has been under way for up to 0.7 seconds when the
    // picture is held.
    player.PlayUntil([] { return LevelController::Find()->BalloonsFlicked() > ThrowsBefore; });
    phone.Run(0.7s);
    phone.Screenshot();

    for ([[maybe_unused]] auto frame : state) {
        Graphics::Current().DrawFrame({0, 0});
        // Waits for the drawing to end; the commands alone may return much earlier.
        glFinish();
    }
}

BENCHMARK(DrawSiege)->Name("Draw/defence")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace zelmo
