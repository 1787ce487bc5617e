#include "engine/platform/BackgroundWriter.h"

#include "engine/platform/Files.h"
#include "engine/platform/JournalFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/backend/WorkQueue.h"

namespace zelmo {
namespace {

bool Report(const FileResult& result)
{
    if (!result)
        Log::Error("{}", result.error);
    return static_cast<bool>(result);
}

} // namespace

BackgroundWriter::BackgroundWriter() : queue(std::make_unique<WorkQueue>()) {}

BackgroundWriter::~BackgroundWriter() = default;

void BackgroundWriter::Write(const std::filesystem::path& file, std::function<std::string()> makeContent)
{
    Write(file, std::move(makeContent), [](bool) {});
}

void BackgroundWriter::Write(const std::filesystem::path& file, std::function<std::string()> makeContent,
                             std::function<void(bool written)> whenDone)
{
    const std::filesystem::path path = Files::PathOf(file);
    Current().queue->Add(path, [path, make = std::move(makeContent), done = std::move(whenDone)] {
        done(Report(Files::Replace(path, make())));
    });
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

std::shared_ptr<JournalFile> BackgroundWriter::OpenJournal(const std::filesystem::path& file)
{
    auto journal = std::make_shared<JournalFile>(Files::PathOf(file));
    std::erase_if(Current().journals, [](const auto& held) { return held.expired(); });
    Current().journals.push_back(journal);
    return journal;
}

void BackgroundWriter::Drain()
{
    for (const auto& held : Current().journals)
        if (const auto journal = held.lock())
            journal->Flush();
    Current().queue->WaitUntilIdle();
}

} // namespace zelmo
