#pragma once

#include "core/save/GameData.h"
#include "engine/scene/Component.h"
#include "telemetry/upload/PostMessage.h"

#include <optional>

namespace zelmo {

/// Keeps the saved record in its file: the default one, or the user's own once the user's record has been
/// fetched. It also has the file of the logger's upload queue, which is one for all users.
class GameDataManager final : public Component {
public:
    /// The base name of the save file. Without one, nothing is read or written.
    std::string filename;
    std::string batchFileName = "savebatches.sav";

    /// Callers change the record and then call `saveGame`. A change of user replaces its content.
    GameData& Data();
    bool Initialized() const { return initialized; }

    /// Has the logger close its open batch too, so that the play which is saved gets uploaded.
    void saveGame();

    /// Writes off the main thread. The app does not quit before the write has finished.
    void saveBatches(PostList posts) const;
    /// Empty without a file, or with a broken one, which is deleted. None when the file cannot be read now.
    std::optional<PostList> loadBatches() const;

    /// Both drop the record in memory unsaved and load the other file.
    void SwitchToUser(const std::string& userId);
    void SwitchToDefault();

private:
    void OnStart() override;
    void OnQuit() override;

    void ForgetUser();
    void Initialize();
    void Reinitialize(std::string newPrefix);
    void LoadRecord();
    std::string SaveFileName() const { return userPrefix + filename; }

    GameData data;
    std::string userPrefix;
    bool initialized = false;
};

} // namespace zelmo
