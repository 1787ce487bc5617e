#include "telemetry/upload/UploadQueue.h"

#include "core/save/GameDataManager.h"
#include "engine/net/Crypto.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/JournalFile.h"
#include "server/ApiNames.h"
#include "server/WebToken.h"
#include "telemetry/upload/BatchJournal.h"
#include "telemetry/upload/QueueFile.h"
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

/// Messages are numbered within a session, so one number starts one batch of it.
std::string_view FirstMessageAddress(const PostMessage& post)
{
    return std::string_view(post.postUrl).substr(0, post.postUrl.rfind(api::GAMESESSIONS_URL_CONCAT2));
}

bool Holds(const PostList& posts, const PostMessage& post)
{
    return std::ranges::any_of(
        posts, [&](const auto& held) { return FirstMessageAddress(*held) == FirstMessageAddress(post); });
}

} // namespace

void UploadQueue::OpenJournal()
{
    if (!journal && savedData->KeepsFiles())
        journal = std::make_shared<BatchJournal>(BackgroundWriter::OpenJournal(BatchJournal::FileName));
}

std::set<std::string> UploadQueue::Accounts() const
{
    std::set<std::string> accounts;
    for (const auto& post : posts)
        accounts.insert(post->Account());
    return accounts;
}

void UploadQueue::LoadStored()
{
    auto stored = loaded ? std::nullopt : LoadQueueFile(*savedData);
    if (!stored)
        return;
    loaded = true;
    bool fileIsOutdated = !posts.empty();
    // Newest first, so that an account's newest token is the one that is kept.
    for (auto& post : *stored | std::views::reverse)
        fileIsOutdated |= TakeLiteralToken(post);
    const std::size_t storedCount = stored->size();
    AddLeftover(*stored);
    fileIsOutdated |= stored->size() > storedCount;
    posts.insert(posts.begin(), stored->begin(), stored->end());
    if (fileIsOutdated)
        Save();
}

/// A batch that was closed before the kill may be in the file already, or have been delivered: the server
/// answers a second post of the same messages with a conflict, and so it counts as delivered.
void UploadQueue::AddLeftover(PostList& stored) const
{
    if (!journal)
        return;
    BatchJournal::Leftover leftover = journal->LeftoverPosts();
    // Its lines go with the next save, and nobody may yet have looked at what could not be read.
    if (!leftover.understood)
        journal->File().KeepLeftoverAside();
    int added = 0;
    for (PostMessage& post : leftover.posts) {
        if (Holds(stored, post))
            continue;
        stored.push_back(std::make_shared<const PostMessage>(std::move(post)));
        ++added;
    }
    if (added > 0)
        Log::Info("{} batches that a run before this one left open are queued.", added);
}

bool UploadQueue::Unsaved() const
{
    return *lastSaveFailed || (journal && journal->File().Failing());
}

void UploadQueue::SaveAgain()
{
    if (*lastSaveFailed)
        Save();
}

void UploadQueue::WriteJournalNow() const
{
    if (journal)
        journal->File().WriteNow();
}

bool UploadQueue::PutOnDisk()
{
    SaveAgain();
    BackgroundWriter::Drain();
    return !Unsaved();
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

/// Once the file holds the closed batches, the journal can let them go.
void UploadQueue::Save()
{
    if (!loaded)
        return LoadStored();
    auto whenDone = [failed = lastSaveFailed, file = journal ? journal->SharedFile() : nullptr,
                     closedUpTo = journal ? journal->ClosedUpTo() : 0](bool written) {
        *failed = !written;
        if (written && file)
            file->DropBefore(closedUpTo);
    };
    savedData->saveBatches([posts = posts] { return FormatQueueFile(posts); }, std::move(whenDone));
}

} // namespace zelmo
