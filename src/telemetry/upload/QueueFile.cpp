#include "telemetry/upload/QueueFile.h"

#include "core/save/XmlRecord.h"
#include "engine/net/Crypto.h"

namespace zelmo {
namespace {

constexpr const char* RootName = "ArrayOfPostMessage";

void WritePost(pugi::xml_node record, const PostMessage& post)
{
    AppendXmlField(record, "postGameName", post.postGameName);
    AppendXmlField(record, "postCreationTime", post.postCreationTime);
    AppendXmlField(record, "postUrl", post.postUrl);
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
    PostMessage post{.postUrl = record.child_value("postUrl"), .postPayload = std::move(*payload)};
    if (const auto gameName = record.child("postGameName"))
        post.postGameName = gameName.child_value();
    if (const auto creationTime = record.child("postCreationTime"))
        post.postCreationTime = creationTime.child_value();
    for (const pugi::xml_node item : record.child("postHeaders").children("DataItem"))
        post.postHeaders.push_back({item.child_value("Key"), item.child_value("Value")});
    return post;
}

} // namespace

std::string FormatQueueFile(const PostList& posts)
{
    pugi::xml_document document;
    pugi::xml_node root = BeginXmlRecord(document, RootName);
    for (const auto& post : posts)
        WritePost(root.append_child("PostMessage"), *post);
    return XmlText(document);
}

std::optional<PostList> ParseQueueFile(std::string_view xml)
{
    pugi::xml_document document;
    if (!ReadXmlRecord(document, xml) || !document.child(RootName))
        return std::nullopt;
    PostList posts;
    for (const pugi::xml_node record : document.child(RootName).children("PostMessage")) {
        auto post = ReadPost(record);
        if (!post)
            return std::nullopt;
        // One without an address could never be sent, and would hold up all the others.
        if (!post->postUrl.empty())
            posts.push_back(std::make_shared<const PostMessage>(std::move(*post)));
    }
    return posts;
}

} // namespace zelmo
