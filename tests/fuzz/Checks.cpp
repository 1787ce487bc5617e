/*
 * Feeds arbitrary bytes to the readers of files, tokens, links and replies, and checks rules that
 * have to hold for whatever is read. Each check returns a flag and a message. An empty message
 * means that no rule was broken, and the flag then tells whether the bytes held something
 * readable. The checks of the save file, the queue and the index write what was read and read it
 * again, so that reader and writer are held against each other.
 */
#include "fuzz/Checks.h"

#include "core/save/SaveFile.h"
#include "engine/net/Crypto.h"
#include "engine/scene/Time.h"
#include "server/GraphQL.h"
#include "server/JsonReading.h"
#include "server/WebToken.h"
#include "server/tasks/FileIndex.h"
#include "shell/landing/CampaignLink.h"
#include "telemetry/upload/QueueFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace zelmo::fuzz {
namespace {

constexpr auto IndexRoot = "https://files.example.test/data/";
constexpr auto DataFolder = "/data";

// The members that the account client, the logger and the GraphQL readers ask replies for.
constexpr const char* ReplyMembers[] = {"success",
                                        "userId",
                                        "firstName",
                                        "jwtToken",
                                        "shareLink",
                                        "gameSessionId",
                                        "completedLevels",
                                        "levelList",
                                        "zelmos",
                                        "superzelmos",
                                        "title",
                                        "imageUrlLarge",
                                        "description",
                                        "stars",
                                        "zelmoId",
                                        "eligible",
                                        "token",
                                        "id",
                                        "first_name",
                                        "last_name",
                                        "phone_number",
                                        "defaultUserMessage",
                                        "message",
                                        "data",
                                        "me",
                                        "shareKey",
                                        "myAppliedJobs",
                                        "requiredGames",
                                        "gameName",
                                        "myGameStatuses",
                                        "px",
                                        "zb",
                                        "df",
                                        "playStatus",
                                        "applyToJob",
                                        "job"};

// Compares what the entries point to, as two separate readings do not share their posts. Number
// and order have to match too.
bool SamePosts(const PostList& left, const PostList& right)
{
    return std::ranges::equal(left, right, [](const auto& one, const auto& other) { return *one == *other; });
}

/// Whether the name, put below the data folder, could reach anything outside it.
bool LeavesDataFolder(const std::string& name)
{
    const std::filesystem::path folder(DataFolder);
    // Worked out on the path alone, without touching a disk. "a/../b" stays below as /data/b,
    // "../x" becomes /x, and an absolute name replaces the folder altogether.
    const std::filesystem::path target = (folder / name).lexically_normal();
    const auto [end, unused] = std::ranges::mismatch(folder, target);
    // Compared part by part, so /database is not taken for a path below /data. The folder itself,
    // as from "../data", counts as leaving too.
    return end != folder.end() || target == folder;
}

/// Reads the value the way the readers do: as text, as an object with the members they ask for, and each of
/// its items. Going through a value that is no list or object goes through the value itself.
void ReadAsTheClientDoes(const nlohmann::json& value)
{
    (void)TextOf(value);
    for (const char* name : ReplyMembers)
        (void)TextOf(value, name);
    // Covers the items of a list and the values of an object's members. Without the comparison of
    // addresses a plain number would call this again without end.
    for (const auto& item : value)
        if (&item != &value)
            ReadAsTheClientDoes(item);
}

/// Whether the access key is one string of the job application, whatever it holds.
bool StaysOneGraphString(const CampaignLink& link)
{
    constexpr std::string_view Before = ",accessKey:";
    constexpr std::string_view After = "){job {";
    const std::string mutation = GraphQL::JobApplication(link.jobId, link.accessKey);
    // The start is the first marker and the end is the last one, so a key that holds the closing
    // text itself is not cut short.
    const std::size_t start = mutation.find(Before) + Before.size();
    const std::string_view quoted = std::string_view(mutation).substr(start, mutation.rfind(After) - start);
    // A key with a quote that ended its string early would leave text behind it, and the parser,
    // told not to throw, would then return no string.
    return nlohmann::json::parse(quoted, nullptr, false).is_string();
}

} // namespace

Outcome CheckSaveFile(std::string_view bytes)
{
    const auto file = SaveFile::Parse(bytes);
    // Bytes that are no save file are a normal outcome, not a broken rule.
    if (!file)
        return {};
    const auto again = SaveFile::Parse(SaveFile::Format(file->data));
    if (!again)
        return {true, "the record that was read is written as a file that cannot be read"};
    // Compared as text, because a time may be read as "nan", which equals nothing.
    if (SaveFile::Format(again->data) != SaveFile::Format(file->data))
        return {true, "the record that was read is written as a file that reads differently"};
    // Whatever secrets the bytes held, the file made from them must have left them out.
    if (!again->password.empty() || !again->token.empty())
        return {true, "a password or token was written into the file"};
    return {true, ""};
}

Outcome CheckQueueFile(std::string_view bytes)
{
    // A post that is read is made with the time of the wall clock, which the engine keeps.
    std::optional<Time> clock;
    // Made only when no clock exists yet, and kept in the function's scope because the second
    // parse below needs it as well.
    if (!Time::Exists())
        clock.emplace(std::nullopt);
    const auto read = ParseQueueFile(bytes);
    if (!read || !read->IsWorthKeeping())
        return {};
    if (std::ranges::any_of(read->posts, [](const auto& post) { return post->postUrl.empty(); }))
        return {true, "a post without an address was kept"};
    // Nothing that was just written may be dropped on reading, so an entry in the dropped list
    // counts as unreadable.
    const auto again = ParseQueueFile(FormatQueueFile(read->posts));
    if (!again || !again->dropped.empty())
        return {true, "the queue that was read is written as a file that cannot be read"};
    if (!SamePosts(read->posts, again->posts))
        return {true, "the queue that was read is written as a file that reads differently"};
    return {true, ""};
}

Outcome CheckDownloadIndex(std::string_view bytes)
{
    const auto index = Tasks::FileIndex::Parse(bytes, IndexRoot);
    std::set<std::string> names;
    for (const Tasks::FileEntry& entry : index.entries) {
        // The second member is false when the name was already in the set.
        if (!names.insert(entry.Name).second)
            return {true, "a name is listed twice"};
        if (entry.Url.empty())
            return {true, "an entry has no address"};
        // Names that are not plain are passed over here; only those the entry calls plain must
        // stay below the folder.
        if (entry.IsPlainRelativePath() && LeavesDataFolder(entry.Name))
            return {true, "a name that leaves the data folder counts as plain"};
    }
    // The same root both times, so that a difference in addresses cannot come from the root.
    const auto again = Tasks::FileIndex::Parse(index.ToText(), IndexRoot);
    const auto sameEntry = [](const auto& one, const auto& other) {
        return one.Name == other.Name && one.Version == other.Version && one.Url == other.Url;
    };
    if (!std::ranges::equal(index.entries, again.entries, sameEntry))
        return {true, "the index that was read is written as one that reads differently"};
    return {!index.entries.empty(), ""};
}

Outcome CheckWebToken(std::string_view bytes)
{
    constexpr std::size_t PartsOfAToken = 3;
    const std::string user = UserIdOfToken(bytes);
    // Parts are one more than dots: "a.b" has one dot and two parts, too few to name a user.
    if (!user.empty() && static_cast<std::size_t>(std::ranges::count(bytes, '.')) + 1 < PartsOfAToken)
        return {true, "a text of fewer than three parts names a user"};

    // The same bytes as the payload of a token, so that what the payload's JSON holds is tried too.
    const std::string token = "eyJhbGciOiJIUzI1NiJ9." + Crypto::ToBase64Url(bytes) + ".c2lnbmF0dXJl";
    // Read straight from the bytes and through the token, the payload must give the same user, or
    // none both times.
    const std::string named = TextOf(ParseJsonObject(bytes), "userId");
    if (UserIdOfToken(token) != named)
        return {true, "a token names another user than its payload does"};
    return {!user.empty(), ""};
}

Outcome CheckLink(std::string_view bytes)
{
    const std::string link(bytes);
    const std::string token = TokenOfLoginLink(link);
    // A token has to reach to the link's last character and must name a user by itself.
    if (!token.empty() && (!link.ends_with(token) || UserIdOfToken(token).empty()))
        return {true, "the token taken from a login link is not its end, or names no user"};
    if (!token.empty() && !IsAppLink(link))
        return {true, "a token was taken from a link that anybody could have made"};

    const std::string metadata = CampaignLink::MetadataOf(link);
    const auto object = ParseJsonObject(metadata);
    if (!object.is_object() || !MemberOf(object, "~referring_link").is_string())
        return {!token.empty(), "a campaign link's metadata is no object that names the link"};
    const auto campaign = CampaignLink::Read(metadata);
    // Checked even for a campaign that is not complete, as only the quoting of the key matters
    // here.
    if (campaign && !StaysOneGraphString(*campaign))
        return {true, "a campaign link's access key ends its string in the job application"};
    // The metadata that the app delivers itself is one kind of input; any text is another.
    (void)CampaignLink::Read(link);
    return {!token.empty() || (campaign && campaign->IsComplete()), ""};
}

Outcome CheckServerReply(std::string_view bytes)
{
    // Has to be either an object or null, whatever the bytes were; the reading below is tried on
    // null too.
    const nlohmann::json reply = ParseJsonObject(bytes);
    if (!reply.is_null() && !reply.is_object())
        return {true, "a reply that is no object was taken as one"};
    ReadAsTheClientDoes(reply);

    const GraphQL::Reply graph = GraphQL::ReadReply(bytes);
    if (graph.error.empty() && reply.is_null())
        return {false, "a GraphQL reply that is no object was taken for data"};
    // The data is read even when an error was reported with it.
    ReadAsTheClientDoes(graph.data);
    return {reply.is_object(), ""};
}

} // namespace zelmo::fuzz
