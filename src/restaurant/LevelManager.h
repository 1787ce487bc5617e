#pragma once

#include "engine/scene/Component.h"
#include "restaurant/Level.h"

namespace zelmo {

/// The service that keeps the player's place among the restaurant's levels: 1, 2 and so on, for as long as
/// there are files.
class LevelManager final : public Component {
public:
    std::string levelResourceFolder = "levels/restaurant";

    /// Null when there is no such level.
    const Level* getCurrentLevel();
    /// Null past the last level.
    const Level* advanceLevel();
    void loadCurrentLevel();
    void reset();

private:
    int currentLevelIndex = 1;
    std::optional<Level> currentLevel;
};

} // namespace zelmo
