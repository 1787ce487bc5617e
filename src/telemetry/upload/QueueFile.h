#pragma once

#include "telemetry/upload/PostMessage.h"

#include <optional>
#include <string_view>

namespace zelmo {

/// The XML text of the saved upload queue. Any thread may call this.
std::string FormatQueueFile(const PostList& posts);
/// None for anything but such a document.
std::optional<PostList> ParseQueueFile(std::string_view xml);

} // namespace zelmo
