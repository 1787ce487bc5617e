#pragma once

#include "engine/scene/Module.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zelmo {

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

    /// Removes the file, in order with the writes.
    static void Remove(const std::filesystem::path& file);

    /// Blocks until every change is on the disk. Call it before reading a file that is written this way.
    static void Drain();

private:
    std::unique_ptr<WorkQueue> queue;
};

} // namespace zelmo
