/*
 * Converts the queue of posts to XML and back, and loads it from the saved data. LoadQueueFile
 * hands the text to ParseQueueFile, which walks the records of the parsed document or, if that
 * fails, lets Salvage cut them out of the raw text. Both ways pass records to Take, which sorts
 * them into posts and dropped, so that one bad record does not cost the others.
 */
#include "telemetry/upload/QueueFile.h"

#include "core/save/GameDataManager.h"
#include "core/save/XmlRecord.h"
#include "engine/net/Crypto.h"

#include <fmt/format.h>

namespace zelmo {
namespace {

constexpr const char* RootName = "ArrayOfPostMessage";
constexpr const char* RecordName = "PostMessage";

void WritePost(pugi::xml_node record, const PostMessage& post)
{
    AppendXmlField(record, "postGameName", post.postGameName);
    AppendXmlField(record, "postCreationTime", post.postCreationTime);
    AppendXmlField(record, "postUrl", post.postUrl);
    // Gzip bytes include values that XML text cannot carry, hence Base64.
    AppendXmlField(record, "postPayload", Crypto::ToBase64(post.postPayload));
    pugi::xml_node headers = record.append_child("postHeaders");
    for (const DataItem& header : post.postHeaders) {
        const pugi::xml_node item = headers.append_child("DataItem");
        AppendXmlField(item, "Key", header.Key);
        AppendXmlField(item, "Value", header.Value);
    }
}

std::optional<PostMessage> ReadPost(pugi::xml_node record)
{
    auto payload = Crypto::FromBase64(record.child_value("postPayload"));
    if (!payload)
        return std::nullopt;
    // Game name and creation time start with their defaults, which stay only if the record lacks
    // the element; an empty element replaces them.
    PostMessage post{.postUrl = record.child_value("postUrl"), .postPayload = std::move(*payload)};
    if (const auto gameName = record.child("postGameName"))
        post.postGameName = gameName.child_value();
    if (const auto creationTime = record.child("postCreationTime"))
        post.postCreationTime = creationTime.child_value();
    for (const pugi::xml_node item : record.child("postHeaders").children("DataItem"))
        post.postHeaders.push_back({item.child_value("Key"), item.child_value("Value")});
    return post;
}

void Take(QueueFileContent& content, pugi::xml_node record)
{
    // Counted before the record is added. Each record lands in one of the two lists, so after two
    // posts and one dropped record this is 4.
    const std::size_t place = content.posts.size() + content.dropped.size() + 1;
    auto post = ReadPost(record);
    // One without an address could never be sent, and would hold up all the others.
    if (post && !post->postUrl.empty())
        content.posts.push_back(std::make_shared<const PostMessage>(std::move(*post)));
    else
        content.dropped.push_back(
            fmt::format("record {}, addressed \"{}\"", place, record.child_value("postUrl")));
}

/// Reads each record of a file that is broken as a whole on its own.
void Salvage(QueueFileContent& content, std::string_view xml)
{
    const std::string start = fmt::format("<{}>", RecordName);
    const std::string end = fmt::format("</{}>", RecordName);
    for (std::size_t begin = xml.find(start); begin != std::string_view::npos;
         begin = xml.find(start, begin + 1)) {
        // A record is complete only if its end comes before the next start. With starts at 0 and
        // 40 and the first end at 90, the record at 0 is dropped and the search goes on at 40.
        // Without an end, finish is npos, which is never less than next.
        const std::size_t finish = xml.find(end, begin);
        const std::size_t next = xml.find(start, begin + 1);
        pugi::xml_document record;
        if (finish < next && ReadXmlRecord(record, xml.substr(begin, finish + end.size() - begin)))
            Take(content, record.child(RecordName));
        else
            content.dropped.push_back(fmt::format("record {}, which is cut off",
                                                  content.posts.size() + content.dropped.size() + 1));
    }
}

} // namespace

std::string FormatQueueFile(const PostList& posts)
{
    pugi::xml_document document;
    pugi::xml_node root = BeginXmlRecord(document, RootName);
    for (const auto& post : posts)
        WritePost(root.append_child(RecordName), *post);
    return XmlText(document);
}

std::optional<QueueFileContent> ParseQueueFile(std::string_view xml)
{
    pugi::xml_document document;
    // Text that parses but has another root does not count as whole, and is searched for records
    // too.
    const bool whole = ReadXmlRecord(document, xml) && document.child(RootName);
    QueueFileContent content;
    if (whole)
        for (const pugi::xml_node record : document.child(RootName).children(RecordName))
            Take(content, record);
    else
        Salvage(content, xml);
    // A well-formed file with an empty root gives empty content here, not none.
    if (!whole && content.posts.empty() && content.dropped.empty())
        return std::nullopt;
    return content;
}

bool QueueFileContent::IsWorthKeeping() const
{
    // An empty queue that lost nothing is kept; one with no posts and two dropped records is not.
    return !posts.empty() || dropped.empty();
}

std::optional<PostList> LoadQueueFile(const GameDataManager& savedData)
{
    const FileContent content = savedData.loadBatches();
    if (content.missing)
        return PostList();
    // None rather than an empty list: UploadQueue then does not count the queue as loaded, so it
    // does not save over the file and can try again later.
    if (!content)
        return std::nullopt;
    auto read = ParseQueueFile(content.bytes);
    for (const std::string& record : read ? read->dropped : std::vector<std::string>())
        Log::Warning("{} is damaged: {} could not be read, and is dropped.", savedData.batchFileName, record);
    if (!read || !read->IsWorthKeeping()) {
        savedData.deleteBatches();
        return PostList();
    }
    Log::Info("loaded saved batches");
    return std::move(read->posts);
}

} // namespace zelmo
