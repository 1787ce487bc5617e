/*
 * Times the way of telemetry messages into batches and posts. QueueMessages sends them through the
 * Logger, and QueueMessagesByHand does like work with a JSON library and zlib, as a measure to
 * compare with. CloseBatch times just the closing of a batch, with no posts or 500 already queued,
 * which shows whether the length of the queue matters.
 */
#include "support/app/AppPhone.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/MazeEvents.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

namespace zelmo {
namespace {

constexpr int BatchSize = LoggerSession::maxBatchCount;

void QueueTileMessage(int number)
{
    // Times and rotation change with the number, so that the messages are not all alike.
    const float time = static_cast<float>(number) * 0.37F;
    Logger::QuickQueueMessage(
        LevelEvent_TileRotate({time, time, "Level_Simple_01", 9, 0, time}, "3_4", number % 4));
}

/// No frame is stepped, so the posts only pile up. A fixed count keeps the pile like that of a long game.
void QueueMessages(benchmark::State& state)
{
    AppPhone phone([](Scene&) {}, GameInfo::GAME_PX);
    int number = 0;
    for (auto _ : state)
        QueueTileMessage(number++);
}

/// The same keys through nlohmann/json into a gzip stream.
void QueueMessagesByHand(benchmark::State& state)
{
    std::vector<Bytef> compressed(1 << 16);
    z_stream stream{};
    int number = 0;
    for (auto _ : state) {
        if (number % BatchSize == 0) {
            // Adding 16 to the window bits asks zlib for a gzip header and trailer.
            deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
            stream.next_out = compressed.data();
            stream.avail_out = static_cast<uInt>(compressed.size());
        }
        const float time = static_cast<float>(number) * 0.37F;
        nlohmann::json message;
        message["eventType"] = "LevelEvent_TileRotate";
        message["game"] = "Plexaro";
        message["source"] = "VodadideDudir";
        message["systemTime"] = 1.25;
        message["attempts"] = 1;
        message["gameTime"] = time;
        message["levelTime"] = 0;
        message["levelID"] = 9;
        message["levelName"] = "Level_Simple_01";
        message["levelInstanceID"] = 0;
        message["gameplayTime"] = time;
        message["tileID"] = "3_4";
        message["rotation"] = number % 4;
        message["sessionHash"] = "k3Jf8sLq0PzX7vBn2WcY";
        message["messageNum"] = number;
        message["version"] = "2.23.01";
        std::string text = message.dump();

        // Counts this message first, so that the last of a batch ends the stream and the next one
        // opens another.
        const bool closes = ++number % BatchSize == 0;
        stream.next_in = reinterpret_cast<Bytef*>(text.data());
        stream.avail_in = static_cast<uInt>(text.size());
        // Takes in the whole text before it is freed, as long as the output has room; Z_FINISH
        // also writes out what the stream held back.
        deflate(&stream, closes ? Z_FINISH : Z_NO_FLUSH);
        if (closes)
            deflateEnd(&stream);
    }
}

/// Times the closing of one batch with so many posts waiting. The server takes one post for each that is
/// added.
void CloseBatch(benchmark::State& state)
{
    AppPhone phone([](Scene&) {}, GameInfo::GAME_PX);
    auto& logger = phone.Service<Logger>();
    phone.Messages();
    int number = 0;
    while (logger.queuedBatchPostsCount() < state.range(0))
        QueueTileMessage(number++);

    for (auto _ : state) {
        // Starts at 1 to add one message fewer than a full batch holds, so that forceBatch does
        // the closing inside the timed part.
        for (int message = 1; message < BatchSize; ++message)
            QueueTileMessage(number++);
        const auto begin = std::chrono::steady_clock::now();
        logger.forceBatch();
        state.SetIterationTime(Phone::Duration(std::chrono::steady_clock::now() - begin).count());
        // Waits, outside the measured time, until the queue is back to its set length, so that the
        // posts do not pile up from one iteration to the next.
        if (!phone.Until([&] { return logger.queuedBatchPostsCount() <= state.range(0); }))
            state.SkipWithError("The server took no post");
    }
}

BENCHMARK(QueueMessagesByHand)
    ->Name("Message/reference")
    ->Iterations(500 * BatchSize)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueMessages)->Name("Message/queue")->Iterations(500 * BatchSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(CloseBatch)
    ->Name("Queue/close")
    ->Arg(0)
    ->Arg(500)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelmo
