/*
 * Levels are loaded lazily by number and kept until the number changes. The returned pointer
 * refers to the stored level, so advancing, resetting or reloading ends its use.
 */
#include "restaurant/LevelManager.h"

#include "engine/platform/Resources.h"

#include <fmt/core.h>

#include <utility>

namespace zelmo {

const Level* LevelManager::getCurrentLevel()
{
    if (!currentLevel)
        loadCurrentLevel();
    return currentLevel ? &*currentLevel : nullptr;
}

const RestaurantRules* LevelManager::getRules()
{
    // The flag is set before loading, so refused rules are not read again, whereas a level that
    // failed is retried on each request.
    if (!std::exchange(rulesRead, true))
        rules = RestaurantRules::Load(levelResourceFolder);
    return rules ? &*rules : nullptr;
}

const Level* LevelManager::advanceLevel()
{
    ++currentLevelIndex;
    currentLevel.reset();
    return getCurrentLevel();
}

void LevelManager::loadCurrentLevel()
{
    const std::string path = fmt::format("{}/{}.json", levelResourceFolder, currentLevelIndex);
    const auto file = getRules() ? Resources::Read(path) : std::nullopt;
    currentLevel = file ? Level::Parse(path, *file) : std::nullopt;
}

void LevelManager::reset()
{
    currentLevelIndex = 1;
    currentLevel.reset();
}

} // namespace zelmo
