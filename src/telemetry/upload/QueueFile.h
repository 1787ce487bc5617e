#pragma once

#include "telemetry/upload/PostMessage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zelmo {

/// What could be read of a saved upload queue.
struct QueueFileContent {
    PostList posts;
    /// For each record that could not be read, where it was and what it was.
    std::vector<std::string> dropped;

    /// Unless all that it held is lost.
    bool IsWorthKeeping() const;
};

class GameDataManager;

/// The posts of the saved queue: empty without a file, or with one of which nothing can be read, which is
/// deleted. The records of a damaged file that can be read are kept. None when the file cannot be read now.
std::optional<PostList> LoadQueueFile(const GameDataManager& savedData);

/// The XML text of the saved upload queue. Any thread may call this.
std::string FormatQueueFile(const PostList& posts);
/// The records that can be read, also of a damaged file: each record of a file that is broken as a whole is
/// read on its own. None for anything without a record.
std::optional<QueueFileContent> ParseQueueFile(std::string_view xml);

} // namespace zelmo
