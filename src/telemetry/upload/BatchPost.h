#pragma once

#include "telemetry/upload/PostMessage.h"

namespace zelmo {

/// What the post of a batch says besides the batch itself: whose session it belongs to, and which app made
/// it.
struct BatchOrigin {
    std::string dataURL; ///< the session's address of posts, up to the first message number
    std::string account; ///< empty for a guest
    std::string gameName;
    std::string version;
    std::string appId;
};

/// The post that delivers messages `first` to `last` of a session, gzipped, with their "meta-data" header.
PostMessage MakeBatchPost(const BatchOrigin& origin, int first, int last, std::string gzip,
                          std::string metadataJson);

} // namespace zelmo
