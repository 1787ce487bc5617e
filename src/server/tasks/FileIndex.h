#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelmo::Tasks {

/// One line of an index: "name|version|url".
struct FileEntry {
    std::string Name; ///< the file's path in the data folder
    std::string Version;
    std::string Url;

    /// Whether the name stays inside the data folder: no absolute path, no "." or ".." step.
    bool IsPlainRelativePath() const;
    /// Versions are decimal numbers, so 1.10 is older than 1.9. One that is no number counts as 0.
    bool IsNewerThan(const FileEntry& other) const;
};

/// The entries of an "index.txt", in the order of its lines.
class FileIndex {
public:
    std::vector<FileEntry> entries;

    /// An entry without an address gets `urlRoot` and its name. A line without a version is skipped, and so
    /// is a name that has occurred before.
    static FileIndex Parse(std::string_view text, const std::string& urlRoot);
    std::string ToText() const;

    FileEntry* Find(const std::string& name);
};

} // namespace zelmo::Tasks
