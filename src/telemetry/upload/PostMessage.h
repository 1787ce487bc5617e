#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zelmo {

/// One header of a post.
struct DataItem {
    std::string Key;
    std::string Value;

    bool operator==(const DataItem&) const = default;
};

/// A closed batch, as the request that will deliver it. It never holds a web token: its "Authorization"
/// header names the account, whose token is put in when it is sent.
struct PostMessage {
    std::string postGameName = "VodadideDudir";
    std::string postCreationTime = CreationTimeNow();
    std::string postUrl;
    std::string postPayload; ///< gzip
    std::vector<DataItem> postHeaders;

    /// Local time on the 12-hour clock: "03:07:45 12/18/2026".
    static std::string CreationTimeNow();

    /// Empty for a guest's post.
    std::string Account() const;
    void SetAccount(const std::string& account);
    /// The token itself, which only a post from an older file has; otherwise empty.
    std::string LiteralToken() const;

    /// What the addresses of one game session's posts have in common.
    std::string SessionAddress() const;

    bool operator==(const PostMessage&) const = default;
};

/// Oldest first. The posts are shared, so that the list is cheap to hand to the thread that saves it.
using PostList = std::vector<std::shared_ptr<const PostMessage>>;

} // namespace zelmo
