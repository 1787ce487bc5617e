#pragma once

#include "core/services/Lookup.h"
#include "telemetry/upload/PostMessage.h"

#include <set>

namespace zelmo {

class GameDataManager;

/// The posts that wait for delivery, kept in step with their file. It decides which one goes next: the
/// oldest, passing over those whose account has no token and those of a game session that the server refuses.
class UploadQueue {
public:
    const PostList& Posts() const { return posts; }
    std::set<std::string> Accounts() const;

    /// Puts the stored posts ahead of any newer ones, once. Until that has worked, the file is left alone.
    void LoadStored();
    bool HasLoadedStored() const { return loaded; }

    void Add(PostMessage post);
    void Remove(const std::shared_ptr<const PostMessage>& post);

    /// Null when nothing can be sent in this round.
    std::shared_ptr<const PostMessage> Next() const;
    /// Its game session is left out for the rest of this round, and comes last in later ones.
    void MarkRefused(const PostMessage& post);
    void BeginRound() { refusedInThisRound.clear(); }

private:
    std::shared_ptr<const PostMessage> FirstOutside(const std::set<std::string>& sessions) const;
    void Save();

    PostList posts;
    std::set<std::string> refused;
    std::set<std::string> refusedInThisRound;
    bool loaded = false;
    Lookup<GameDataManager> savedData;
};

} // namespace zelmo
