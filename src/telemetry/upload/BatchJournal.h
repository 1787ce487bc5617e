#pragma once

#include "telemetry/BatchMetadata.h"
#include "telemetry/upload/BatchPost.h"

#include <map>
#include <memory>
#include <vector>

namespace zelmo {

class JournalFile;

/// The open batches on the disk, message by message, so that a kill loses at most the last moment of play. A
/// batch's lines go once it is closed and its post is saved with the others; at the next start, what a killed
/// run left becomes posts again.
///
/// Each batch begins with a line that names its session ("S" and the origin as JSON), then has a line for
/// each message ("M", its number and its JSON, or "L" with the level keys of the metadata before the JSON),
/// and ends with "C" and the origin as it was when the batch was closed. The file holds no token: the account
/// is named, as in the saved posts.
class BatchJournal {
public:
    static constexpr const char* FileName = "openbatch.journal";

    explicit BatchJournal(std::shared_ptr<JournalFile> file);

    JournalFile& File() const { return *file; }
    const std::shared_ptr<JournalFile>& SharedFile() const { return file; }

    /// Whether the next message of this session goes on with a batch that the journal has begun.
    bool Continues(const std::string& dataURL) const;
    void Begin(const BatchOrigin& origin);
    /// `json` is the message as the batch holds it.
    void Add(const BatchMetadata::Entry& entry, std::string_view json);
    void Close(const BatchOrigin& origin);

    /// Lines before this number belong only to batches that are closed.
    std::size_t ClosedUpTo() const;

    struct Leftover {
        std::vector<PostMessage> posts;
        bool understood = true; ///< false when a line could not be read, nor what follows it
    };
    /// The batches that the file held when it was opened, as posts: the closed ones, then the open ones.
    Leftover LeftoverPosts() const;

private:
    std::shared_ptr<JournalFile> file;
    std::string lastBegun;                       ///< the address of the session whose lines follow
    std::map<std::string, std::size_t> openFrom; ///< the first line of each open batch, by address
};

} // namespace zelmo
