#pragma once

#include "engine/scene/Module.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelmo {

class JournalFile;
class WorkQueue;

/// Replaces files without holding up a frame. Of the changes waiting for one file only the newest is made,
/// and all are made before the app quits. A failure is logged as an error. Paths are those of `Files`.
class BackgroundWriter final : public Module<BackgroundWriter> {
public:
    BackgroundWriter();
    ~BackgroundWriter();

    /// `makeContent` runs on the writer's thread, so it must own copies of all that it reads.
    static void Write(const std::filesystem::path& file, std::function<std::string()> makeContent);
    static void Write(const std::filesystem::path& file, std::string content);
    /// `whenDone` hears on the writer's thread whether the file was written. When a newer change of the file
    /// comes before this one was made, only the newer one's `whenDone` is called.
    static void Write(const std::filesystem::path& file, std::function<std::string()> makeContent,
                      std::function<void(bool written)> whenDone);

    /// A journal that `Drain` waits for too. It lasts as long as somebody holds it.
    static std::shared_ptr<JournalFile> OpenJournal(const std::filesystem::path& file);

    /// Removes the file, in order with the writes.
    static void Remove(const std::filesystem::path& file);

    /// Blocks until every change is on the disk, or has failed. Call it before reading a file that is
    /// written this way.
    static void Drain();

private:
    std::unique_ptr<WorkQueue> queue;
    std::vector<std::weak_ptr<JournalFile>> journals;
};

} // namespace zelmo
