#pragma once

#include "core/services/Lookup.h"
#include "telemetry/upload/PostMessage.h"

#include <atomic>
#include <set>

namespace zelmo {

class BatchJournal;
class GameDataManager;

/// The posts that wait for delivery, kept in step with their file. It decides which one goes next: the
/// oldest, passing over those whose account has no token and those of a game session that the server refuses.
class UploadQueue {
public:
    const PostList& Posts() const { return posts; }
    std::set<std::string> Accounts() const;

    /// Opens the journal of the open batches, where the saved data keeps files.
    void OpenJournal();
    /// Null without files.
    BatchJournal* Journal() const { return journal.get(); }

    /// Puts the stored posts ahead of any newer ones, once, and after them what a killed run left in the
    /// journal. Until that has worked, the files are left alone.
    void LoadStored();
    bool HasLoadedStored() const { return loaded; }

    /// Whether the last write of the posts or of the journal failed, so that something lives only in memory.
    bool Unsaved() const;
    /// Writes the posts again after a failure.
    void SaveAgain();
    /// Waits until the posts and the journal are on the disk, or have failed. Says which.
    bool PutOnDisk();
    /// Before a post is sent: should the app be killed once the server has it, the journal must hold all of
    /// its batch, or the next start would send a part of it again, which the server refuses for good.
    void WriteJournalNow() const;

    void Add(PostMessage post);
    void Remove(const std::shared_ptr<const PostMessage>& post);

    /// Null when nothing can be sent in this round.
    std::shared_ptr<const PostMessage> Next() const;
    /// Its game session is left out for the rest of this round, and comes last in later ones.
    void MarkRefused(const PostMessage& post);
    void BeginRound() { refusedInThisRound.clear(); }

private:
    std::shared_ptr<const PostMessage> FirstOutside(const std::set<std::string>& sessions) const;
    void AddLeftover(PostList& stored) const;
    void Save();

    PostList posts;
    std::set<std::string> refused;
    std::set<std::string> refusedInThisRound;
    bool loaded = false;
    std::shared_ptr<BatchJournal> journal;
    /// Set on the writer's thread.
    std::shared_ptr<std::atomic<bool>> lastSaveFailed = std::make_shared<std::atomic<bool>>(false);
    Lookup<GameDataManager> savedData;
};

} // namespace zelmo
