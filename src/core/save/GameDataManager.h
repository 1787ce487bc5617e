#pragma once

#include "core/save/GameData.h"
#include "engine/scene/Component.h"
#include "telemetry/upload/PostMessage.h"

#include <functional>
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

    /// Whether a file name is set, without which nothing is read or written.
    bool KeepsFiles() const { return !filename.empty(); }

    /// Writes off the main thread. The app does not quit before the write has finished. `whenDone` hears on
    /// the writer's thread whether it worked, unless a newer save came first.
    void saveBatches(
        PostList posts, std::function<void(bool written)> whenDone = [](bool) {}) const;
    /// Empty without a file, or with one of which nothing can be read, which is deleted. The records of a
    /// damaged file that can be read are kept. None when the file cannot be read now.
    std::optional<PostList> loadBatches() const;

    /// Where the record is written while the save file is there but cannot be opened: beside it, so that what
    /// it holds is not written over.
    static constexpr std::string_view ApartEnding = ".unopened-run";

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
    void KeepApart(const std::string& why);
    Routine TellUnopened();
    std::string SaveFileName() const { return userPrefix + filename; }
    std::string FileToWrite() const;

    GameData data;
    std::string userPrefix;
    bool initialized = false;
    bool keptApart = false; ///< the save file is there, but could not be opened
    bool toldUnopened = false;
};

} // namespace zelmo
