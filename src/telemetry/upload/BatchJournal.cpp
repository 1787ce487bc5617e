/*
 * Writes open batches to a journal line by line, and at the next start builds posts from the lines
 * that were left. A message line does not name its session: it belongs to the last begin line
 * above it. A writer therefore asks Continues, calls Begin if the answer is no, then Add, and
 * finally Close. Reader replays the lines by the same rule, so a change to how a line is written
 * must be matched there.
 */
#include "telemetry/upload/BatchJournal.h"

#include "core/services/GameInfo.h"
#include "engine/platform/JournalFile.h"
#include "engine/platform/Log.h"
#include "telemetry/LoggerSession.h"
#include "telemetry/upload/Gzip.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace zelmo {
namespace {

using LevelEnd = BatchMetadata::Entry::LevelEnd;

// A line starts with its mark and one blank, which Take strips together.
constexpr char BeginMark = 'S';
constexpr char MessageMark = 'M';
constexpr char LevelMessageMark = 'L';
constexpr char CloseMark = 'C';

// The index of a mark is the value of its LevelEnd: Add looks the mark up by it and EntryOf casts
// it back, so 's' stands for value 1. A new LevelEnd needs its mark at the matching place.
constexpr std::string_view LevelEndMarks = "-sfo"; ///< in the order of `LevelEnd`

/// A batch being put together again from its lines.
struct Rebuilt {
    BatchOrigin origin;
    BatchMetadata metadata;
    std::string text;
    int count = 0;
};

/// "resumes" marks the lines of a batch that another session's lines interrupted. Without the batch's
/// beginning, which may have been dropped since, they are passed over.
std::string OriginLine(char mark, const BatchOrigin& origin, bool resumes = false)
{
    const nlohmann::json fields{{"dataURL", origin.dataURL},   {"account", origin.account},
                                {"gameName", origin.gameName}, {"version", origin.version},
                                {"appId", origin.appId},       {"resumes", resumes}};
    // Without an indent, dump writes everything on one line and escapes line breaks in the texts,
    // so the record stays a single line.
    return fmt::format("{} {}", mark, fields.dump());
}

struct BeginLine {
    BatchOrigin origin;
    bool resumes = false;
};

// Parsing is told not to throw, so broken JSON fails the is_object test. A missing field other
// than the address gets its default, while one of the wrong type throws and is caught below.
std::optional<BeginLine> BeginLineOf(std::string_view json)
{
    const auto fields = nlohmann::json::parse(json, nullptr, false);
    if (!fields.is_object() || !fields.contains("dataURL"))
        return std::nullopt;
    try {
        const auto text = [&](const char* name) { return fields.value(name, std::string()); };
        return BeginLine{{text("dataURL"), text("account"), text("gameName"), text("version"), text("appId")},
                         fields.value("resumes", false)};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

/// Takes the next word of the line, up to a blank.
std::string_view NextWord(std::string_view& line)
{
    // With no blank left, the rest of the line is the word. Both limits keep the cut inside the
    // line, and an empty line gives an empty word.
    const std::size_t blank = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, blank);
    line.remove_prefix(std::min(blank + 1, line.size()));
    return word;
}

template <class Number>
bool ReadNumber(std::string_view& line, Number& number)
{
    const std::string_view word = NextWord(line);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number: in "12x" the parsing ends at the x, and the word is
    // refused.
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

/// The entry of a message line, leaving the line at its JSON.
std::optional<BatchMetadata::Entry> EntryOf(char mark, std::string_view& line)
{
    // After its mark, the line "17 3 2 41 s {...}" gives message 17, level 3, instance 2, time 41
    // and the level end at index 1, and leaves "{...}". A plain message has only its number before
    // the JSON.
    BatchMetadata::Entry entry{.isLevelEvent = mark == LevelMessageMark};
    if (!ReadNumber(line, entry.messageNum))
        return std::nullopt;
    if (!entry.isLevelEvent)
        return entry;
    const bool numbers = ReadNumber(line, entry.levelID) && ReadNumber(line, entry.levelInstanceID) &&
                         ReadNumber(line, entry.gameplayTime);
    const std::string_view end = NextWord(line);
    // The '?' is not among the marks, so a missing word is refused without reading its first
    // character.
    const std::size_t endIndex = LevelEndMarks.find(end.empty() ? '?' : end.front());
    if (!numbers || end.size() != 1 || endIndex == std::string_view::npos)
        return std::nullopt;
    entry.levelEnd = static_cast<LevelEnd>(endIndex);
    return entry;
}

PostMessage PostOf(const Rebuilt& batch)
{
    const std::string text = fmt::format("{}{}", batch.text, LoggerSession::batchFooter);
    // The start number is dereferenced, so both callers first check that the batch has a message.
    return MakeBatchPost(batch.origin, *batch.metadata.startMessageNum, batch.metadata.endMessageNum,
                         Gzip(text), batch.metadata.ToJson());
}

/// Reads the lines in order, and stops at the first that it cannot take.
class Reader {
public:
    BatchJournal::Leftover Read(const std::vector<std::string>& lines)
    {
        bool understood = true;
        for (const std::string& line : lines) {
            if (!Take(line)) {
                Log::Warning(
                    "The journal of open batches has a line that is not understood, and is read up to it.");
                understood = false;
                break;
            }
        }
        // Closed batches became posts as their lines were read. The open ones follow in the order
        // in which they began, which the map, sorted by address, does not keep. This also runs
        // after a line that failed, so what came before it is not lost.
        for (const std::string& address : openOrder)
            if (const auto open = batches.find(address); open != batches.end() && open->second.count > 0)
                posts.push_back(PostOf(open->second));
        return {std::move(posts), understood};
    }

private:
    bool Take(std::string_view line)
    {
        const char mark = line.empty() ? ' ' : line.front();
        // The limit covers a line of fewer than two characters.
        line.remove_prefix(std::min<std::size_t>(2, line.size()));
        if (mark == BeginMark)
            return Begin(line);
        if (mark == CloseMark)
            return Close(line);
        if (mark == MessageMark || mark == LevelMessageMark)
            return Add(mark, line);
        return false;
    }

    /// A batch that begins again without resuming was closed and saved, but lost its end when its lines were
    /// dropped while a write failed.
    bool Begin(std::string_view json)
    {
        const auto begin = BeginLineOf(json);
        if (!begin)
            return false;
        // Set even if no batch is opened below. The messages after a resuming line whose batch is
        // unknown then find nothing in the map and are passed over, instead of joining the
        // previous batch.
        current = begin->origin.dataURL;
        if (!begin->resumes && batches.erase(current) > 0)
            std::erase(openOrder, current);
        if (!batches.contains(current) && !begin->resumes) {
            const int firstLevelID = begin->origin.gameName == GameInfo::GameNameDF ? 1 : 0;
            batches.emplace(current, Rebuilt{.origin = begin->origin, .metadata = {.levelID = firstLevelID}});
            openOrder.push_back(current);
        }
        return true;
    }

    bool Add(char mark, std::string_view line)
    {
        const auto entry = EntryOf(mark, line);
        // A message line without JSON counts as not understood, since it would put an empty
        // element into the batch.
        if (!entry || line.empty())
            return false;
        const auto open = batches.find(current);
        if (open == batches.end())
            return true;
        Rebuilt& batch = open->second;
        // Three messages give header, first, separator, second, separator, third; PostOf adds the
        // footer.
        batch.text += batch.count++ == 0 ? LoggerSession::batchHeader : LoggerSession::batchSeparator;
        batch.text += line;
        batch.metadata.Include(*entry);
        return true;
    }

    /// The post says what the app was when the batch was closed.
    bool Close(std::string_view json)
    {
        const auto close = BeginLineOf(json);
        if (!close)
            return false;
        const auto open = batches.find(close->origin.dataURL);
        // The beginning of this batch is not among the lines read, which is not an error.
        if (open == batches.end())
            return true;
        open->second.origin = close->origin;
        if (open->second.count > 0)
            posts.push_back(PostOf(open->second));
        batches.erase(open);
        // The address must leave both collections. If it stayed here, a batch begun again at the
        // same address would be listed twice and become two posts.
        std::erase(openOrder, close->origin.dataURL);
        return true;
    }

    std::map<std::string, Rebuilt> batches; ///< the open ones, by their session's address
    std::vector<std::string> openOrder;
    std::string current;
    std::vector<PostMessage> posts;
};

} // namespace

BatchJournal::BatchJournal(std::shared_ptr<JournalFile> file) : file(std::move(file)) {}

bool BatchJournal::Continues(const std::string& dataURL) const
{
    // Both tests are needed: another session may have begun since, and a closed batch is still the
    // last one begun.
    return lastBegun == dataURL && openFrom.contains(dataURL);
}

void BatchJournal::Begin(const BatchOrigin& origin)
{
    // The count is taken before the append, so it is the number of the line about to be written.
    // If the batch is already open, try_emplace keeps its first line and the new line is marked as
    // resuming.
    const bool resumes = !openFrom.try_emplace(origin.dataURL, file->Count()).second;
    lastBegun = origin.dataURL;
    file->Append(OriginLine(BeginMark, origin, resumes));
}

void BatchJournal::Add(const BatchMetadata::Entry& entry, std::string_view json)
{
    // The session must be the last one begun, or the message is read back into another batch.
    std::string line;
    if (entry.isLevelEvent)
        fmt::format_to(std::back_inserter(line), "{} {} {} {} {} {} ", LevelMessageMark, entry.messageNum,
                       entry.levelID, entry.levelInstanceID, entry.gameplayTime,
                       LevelEndMarks[static_cast<std::size_t>(entry.levelEnd)]);
    else
        fmt::format_to(std::back_inserter(line), "{} {} ", MessageMark, entry.messageNum);
    // The JSON goes in as it is and must hold no raw line break, as the journal is read by lines.
    line += json;
    file->Append(line);
}

void BatchJournal::Close(const BatchOrigin& origin)
{
    // Closing a batch that is not open writes nothing, so a second call does no harm.
    if (openFrom.erase(origin.dataURL) > 0)
        file->Append(OriginLine(CloseMark, origin));
}

std::size_t BatchJournal::ClosedUpTo() const
{
    // With no open batch, all lines are free to go. With 50 lines and batches open from 12 and 40,
    // the answer is 12, and closed batches after that line have to wait.
    std::size_t first = file->Count();
    for (const auto& [address, line] : openFrom)
        first = std::min(first, line);
    return first;
}

BatchJournal::Leftover BatchJournal::LeftoverPosts() const
{
    // A fresh Reader for each call, because Read moves its posts out.
    return Reader().Read(file->Leftover());
}

} // namespace zelmo
