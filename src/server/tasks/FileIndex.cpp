/*
 * Reads and writes the index of versioned files, and decides which entry is newer and which names
 * may be used as paths. `Parse` cuts the text into lines and the lines into fields with the same
 * helper, which trims each piece.
 */
#include "server/tasks/FileIndex.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ranges>
#include <set>

namespace zelmo::Tasks {
namespace {

constexpr std::size_t NAME_IDX = 0;
constexpr std::size_t VERSION_IDX = 1;
constexpr std::size_t URL_IDX = 2;

std::string Trimmed(std::string_view text)
{
    constexpr auto blanks = " \t\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::vector<std::string> TrimmedPieces(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // `<=` keeps an empty last piece: "a|" gives "a" and "". Empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(Trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

float VersionNumber(const std::string& text)
{
    float number = 0;
    // Reads as far as the number goes, so "2b" counts as 2. On failure `number` keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

bool FileEntry::IsPlainRelativePath() const
{
    const std::filesystem::path path(Name);
    // `has_filename` refuses an empty name and one that ends in a slash.
    return path.is_relative() && path.has_filename() && Name.find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const auto& step) { return step == "." || step == ".."; });
}

bool FileEntry::IsNewerThan(const FileEntry& other) const
{
    return VersionNumber(Version) > VersionNumber(other.Version);
}

FileIndex FileIndex::Parse(std::string_view text, const std::string& urlRoot)
{
    std::string lines(text);
    // A line end of "\r\n" leaves an empty line in between, which is skipped below for having a
    // single field.
    std::ranges::replace(lines, '\r', '\n');

    FileIndex index;
    std::set<std::string> names;
    for (const std::string& line : TrimmedPieces(lines, '\n')) {
        auto fields = TrimmedPieces(line, '|');
        // The field count is tested first, so a line without a version does not use up its name
        // for a later one.
        if (fields.size() <= VERSION_IDX || !names.insert(fields[NAME_IDX]).second)
            continue;
        // Adds a missing address field and drops fields after the third: "a|2" becomes "a", "2"
        // and "".
        fields.resize(URL_IDX + 1);
        if (fields[URL_IDX].empty())
            fields[URL_IDX] = urlRoot + fields[NAME_IDX];
        index.entries.push_back({fields[NAME_IDX], fields[VERSION_IDX], fields[URL_IDX]});
    }
    return index;
}

std::string FileIndex::ToText() const
{
    std::string text;
    for (const FileEntry& entry : entries)
        text += fmt::format("{0}|{1}|{2}\n", entry.Name, entry.Version, entry.Url);
    return text;
}

// The pointer leads into `entries` and is valid only until that vector grows or changes its order.
FileEntry* FileIndex::Find(const std::string& name)
{
    const auto found = std::ranges::find(entries, name, &FileEntry::Name);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace zelmo::Tasks
