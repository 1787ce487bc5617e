#pragma once

#include "core/save/GameData.h"
#include "engine/scene/Component.h"

#include <optional>

namespace zelmo {

/// Keeps the saved record in its file: the default one, or the user's own once the user's record has been
/// fetched.
class GameDataManager final : public Component {
public:
    /// The base name of the save file. Without one, nothing is read or written.
    std::string filename;

    /// Callers change the record and then call `saveGame`. A change of user replaces its content.
    GameData& Data();
    bool Initialized() const { return initialized; }

    void saveGame();

    /// Both drop the record in memory unsaved and load the other file.
    void SwitchToUser(const std::string& userId);
    void SwitchToDefault();

private:
    void OnStart() override;
    void OnQuit() override;

    void Initialize();
    void Reinitialize(std::string newPrefix);
    void LoadRecord();
    std::string SaveFileName() const { return userPrefix + filename; }

    GameData data;
    std::string userPrefix;
    bool initialized = false;
};

} // namespace zelmo
