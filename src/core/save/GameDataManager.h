#pragma once

#include "core/save/GameData.h"
#include "engine/platform/Files.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace zelmo {

/// Keeps the saved record in its file: the default one, or the user's own once the user's record has been
/// fetched. It also has the file of the logger's upload queue, which is one for all users; the logger makes
/// and reads its text. The account client's events are connected to the switches where the service object is
/// built.
class GameDataManager final : public Component {
public:
    /// The base name of the save file. Without one, nothing is read or written.
    std::string filename;
    std::string batchFileName = "savebatches.sav";

    /// Callers change the record and then call `saveGame`. A change of user replaces its content.
    GameData& Data();
    bool Initialized() const { return initialized; }

    /// Raised first by each save, so that the logger closes its open batch and the play which is saved gets
    /// uploaded.
    Event<> OnSave;
    void saveGame();

    /// Whether a file name is set, without which nothing is read or written.
    bool KeepsFiles() const { return !filename.empty(); }

    /// Writes the text that `queueText` makes off the main thread, which runs it there. The app does not quit
    /// before the write has finished. `whenDone` hears on the writer's thread whether it worked, unless a
    /// newer save came first.
    void saveBatches(std::function<std::string()> queueText,
                     std::function<void(bool written)> whenDone) const;
    /// The batch file's text, or why there is none: `missing` also without a file name.
    FileContent loadBatches() const;
    /// For a file of which nothing can be read.
    void deleteBatches() const;

    /// Where the record is written while the save file is there but cannot be opened: beside it, so that what
    /// it holds is not written over.
    static constexpr std::string_view ApartEnding = ".unopened-run";

    /// Both drop the record in memory unsaved and load the other file.
    void SwitchToUser(const std::string& userId);
    void SwitchToDefault();
    /// The switch to the default file at a sign-out, which also forgets the credentials.
    void ForgetUser();

private:
    void OnStart() override;
    void OnQuit() override;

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
