#include "telemetry/upload/UploadQueue.h"

#include "core/save/GameDataManager.h"
#include "engine/net/Crypto.h"
#include "server/WebToken.h"
#include "telemetry/upload/UploadTokens.h"

namespace zelmo {
namespace {

/// Moves the token of a post from an older file into the keyring. Says whether there was one.
bool TakeLiteralToken(std::shared_ptr<const PostMessage>& post)
{
    const std::string token = post->LiteralToken();
    if (token.empty())
        return false;
    std::string account = UserIdOfToken(token);
    if (account.empty())
        account = "unnamed-" + Crypto::ToHex(Crypto::HmacSha256(token, "account"));
    UploadTokens::Offer(account, token);

    PostMessage named = *post;
    named.SetAccount(account);
    post = std::make_shared<const PostMessage>(std::move(named));
    return true;
}

} // namespace

std::set<std::string> UploadQueue::Accounts() const
{
    std::set<std::string> accounts;
    for (const auto& post : posts)
        accounts.insert(post->Account());
    return accounts;
}

void UploadQueue::LoadStored()
{
    auto stored = loaded ? std::nullopt : savedData->loadBatches();
    if (!stored)
        return;
    loaded = true;
    bool fileIsOutdated = !posts.empty();
    // Newest first, so that an account's newest token is the one that is kept.
    for (auto& post : *stored | std::views::reverse)
        fileIsOutdated |= TakeLiteralToken(post);
    posts.insert(posts.begin(), stored->begin(), stored->end());
    if (fileIsOutdated)
        Save();
}

void UploadQueue::Add(PostMessage post)
{
    posts.push_back(std::make_shared<const PostMessage>(std::move(post)));
    Save();
}

void UploadQueue::Remove(const std::shared_ptr<const PostMessage>& post)
{
    refused.erase(post->SessionAddress());
    std::erase(posts, post);
    Save();
}

std::shared_ptr<const PostMessage> UploadQueue::Next() const
{
    const auto unrefused = FirstOutside(refused);
    return unrefused ? unrefused : FirstOutside(refusedInThisRound);
}

std::shared_ptr<const PostMessage> UploadQueue::FirstOutside(const std::set<std::string>& sessions) const
{
    const auto first = std::ranges::find_if(posts, [&](const auto& post) {
        const std::string account = post->Account();
        return !sessions.contains(post->SessionAddress()) && (account.empty() || UploadTokens::Of(account));
    });
    return first == posts.end() ? nullptr : *first;
}

void UploadQueue::MarkRefused(const PostMessage& post)
{
    refused.insert(post.SessionAddress());
    refusedInThisRound.insert(post.SessionAddress());
}

void UploadQueue::Save()
{
    if (loaded)
        savedData->saveBatches(posts);
    else
        LoadStored();
}

} // namespace zelmo
