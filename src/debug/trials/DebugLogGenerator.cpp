/*
 * Loads the logger with numbered messages and unpacks bzip2 payloads, each on its own key press. A
 * payload is read, decompressed, reduced to ASCII and written beside its source, and an error from
 * any of these steps travels back as a `FileResult`.
 */
#include "debug/trials/DebugLogGenerator.h"

#include "debug/trials/Bzip2.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "telemetry/Logger.h"

namespace zelmo {

namespace {

constexpr int PayloadCount = 4;

std::string AsAscii(std::string bytes)
{
    constexpr unsigned char LastAscii = 127;
    const auto isForeign = [](unsigned char byte) { return byte > LastAscii; };
    std::ranges::replace_if(bytes, isForeign, '?');
    return bytes;
}

FileResult DecodePayload(int number)
{
    const auto source = std::filesystem::absolute(fmt::format("payload{}", number));
    const FileContent packed = Files::Read(source);
    if (!packed)
        return {packed.error};

    const auto bytes = DecompressBzip2(packed.bytes);
    // An empty file ends here too, as at least one whole stream is expected.
    if (!bytes)
        return {fmt::format("{} is not a whole bzip2 file", source.string())};
    return Files::Replace(source.parent_path() / fmt::format("decompressedPayload{}", number),
                          AsAscii(*bytes));
}

void DecodePayloads()
{
    for (int number = 0; number < PayloadCount; ++number) {
        // Files decoded before the failure stay on the disk.
        if (const FileResult decoded = DecodePayload(number); !decoded) {
            Log::Error("Decoding ends at payload{}: {}", number, decoded.error);
            return;
        }
    }
}

} // namespace

void DebugLogGenerator::OnUpdate()
{
    if (Input::KeyWentDown(Key::L))
        GenerateMessages();
    if (Input::KeyWentDown(Key::D))
        DecodePayloads();
}

void DebugLogGenerator::GenerateMessages()
{
    if (!logger)
        return;
    Log::Info("Generating Messages");
    for (int number = 0; number < NumToGenerate; ++number)
        logger->QueueMessage(DebugEvent(static_cast<float>(number)));
    Log::Info("Done Generating Messages");
}

} // namespace zelmo
