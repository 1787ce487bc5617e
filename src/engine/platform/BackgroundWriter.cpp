#include "engine/platform/BackgroundWriter.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/WorkQueue.h"

namespace zelmo {
namespace {

void Report(const FileResult& result)
{
    if (!result)
        Log::Error("{}", result.error);
}

} // namespace

BackgroundWriter::BackgroundWriter() : queue(std::make_unique<WorkQueue>()) {}

BackgroundWriter::~BackgroundWriter() = default;

void BackgroundWriter::Write(const std::filesystem::path& file, std::function<std::string()> makeContent)
{
    const std::filesystem::path path = Files::PathOf(file);
    Current().queue->Add(path,
                         [path, make = std::move(makeContent)] { Report(Files::Replace(path, make())); });
}

void BackgroundWriter::Write(const std::filesystem::path& file, std::string content)
{
    Write(file, [bytes = std::move(content)]() mutable { return std::move(bytes); });
}

void BackgroundWriter::Remove(const std::filesystem::path& file)
{
    const std::filesystem::path path = Files::PathOf(file);
    Current().queue->Add(path, [path] { Report(Files::Remove(path)); });
}

void BackgroundWriter::Drain()
{
    Current().queue->WaitUntilIdle();
}

} // namespace zelmo
