#pragma once

#include <string>
#include <string_view>

/// Each check hands bytes that came from outside to the app's own reader of them, and then checks what the
/// reader made of them. The fuzz targets in tools/fuzz and the test of the kept inputs share them.
namespace zelmo::fuzz {

struct Outcome {
    bool accepted = false; ///< the reader took the input; otherwise it refused it
    std::string fault;     ///< what the reader got wrong; empty when nothing
};

/// The saved data: a record read must be written so that it reads back the same.
Outcome CheckSaveFile(std::string_view bytes);
/// The saved upload queue: read, written and read again, it gives the same posts.
Outcome CheckQueueFile(std::string_view bytes);
/// A download index: every entry has a name seen once, and every name it would store stays in the folder.
Outcome CheckDownloadIndex(std::string_view bytes);
/// A web token: only one of three or more parts names a user.
Outcome CheckWebToken(std::string_view bytes);
/// A link that opens the app, as a login link and as a campaign link.
Outcome CheckLink(std::string_view bytes);
/// A reply of the server, read the way the account client and the logger read theirs.
Outcome CheckServerReply(std::string_view bytes);

} // namespace zelmo::fuzz
