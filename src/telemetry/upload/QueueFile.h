#pragma once

#include "telemetry/upload/PostMessage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zelmo {

/// What could be read of a saved upload queue.
struct QueueFileContent {
    PostList posts;
    std::vector<std::string>
        dropped; ///< for each record that could not be read, where it was and what it was
};

/// The XML text of the saved upload queue. Any thread may call this.
std::string FormatQueueFile(const PostList& posts);
/// The records that can be read, also of a damaged file. None for anything else than such a file, or for one
/// of which no record can be read.
std::optional<QueueFileContent> ParseQueueFile(std::string_view xml);

} // namespace zelmo
