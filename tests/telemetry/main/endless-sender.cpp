/// A process for KillTest to kill: `endless-sender SETTINGS DATA_FOLDER`. It opens a game session and closes
/// batches as fast as it can. Now and then it waits for the save, and prints the session's id and the number
/// of its messages that are on the disk or at the server.

#include "app/DirectStart.h"
#include "core/services/GameInfo.h"
#include "engine/Engine.h"
#include "engine/platform/BackgroundWriter.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/DefenceEvents.h"

#include <cstdio>

int main(int, char** argv)
{
    using namespace zelmo;
    Settings::Use(Settings::Load(argv[1]).value());
    Engine engine({.scenes = WithDirectStart({{"Play", [](Scene&) {}}}, "Play", GameInfo::GAME_DF),
                   .dataFolder = argv[2]});
    Logger& logger = *Lookup<Logger>();
    while (!logger.ActiveSession())
        engine.Step(0.001);

    for (int batch = 0;; ++batch) {
        for (int message = 0; message < 7; ++message)
            logger.QueueMessage(LevelEvent_Open({}));
        logger.forceBatch();
        for (int frame = 0; frame < 4; ++frame)
            engine.Step(0.1);
        if (batch % 3 == 0) {
            BackgroundWriter::Drain();
            fmt::print("{} {}\n", logger.ActiveSession()->SessionHash,
                       logger.ActiveSession()->MessageCount() + 1);
            std::fflush(stdout);
        }
    }
}
