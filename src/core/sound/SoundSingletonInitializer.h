#pragma once

#include "core/services/Manager.h"
#include "engine/scene/Template.h"

namespace zelmo {

/// Keeps one sound manager alive: that of the game that was chosen last.
class SoundSingletonInitializer final : public Manager {
public:
    Template mazeSounds;
    Template defenceSounds;
    Template restaurantSounds;

    /// Takes "px", "df" or "ty".
    void CreateSoundManager(std::string_view gameName);

private:
    void Replace(const Template& source, std::string_view logName);

    Ref<SceneObject> singleton;
};

} // namespace zelmo
