#pragma once

#include "engine/scene/Component.h"
#include "restaurant/Level.h"
#include "restaurant/RestaurantRules.h"

namespace zelmo {

/// The service that keeps the player's place among the restaurant's levels: 1, 2 and so on, for as long as
/// there are files.
class LevelManager final : public Component {
public:
    std::string levelResourceFolder = RestaurantRules::LevelFolder;

    /// Null when there is no such level, and for every level when the rules are refused.
    const Level* getCurrentLevel();
    /// Those of the rules file in the folder, read on first use; null when it was refused.
    const RestaurantRules* getRules();
    /// Null past the last level.
    const Level* advanceLevel();
    void loadCurrentLevel();
    void reset();

private:
    int currentLevelIndex = 1;
    std::optional<Level> currentLevel;
    bool rulesRead = false;
    std::optional<RestaurantRules> rules;
};

} // namespace zelmo
