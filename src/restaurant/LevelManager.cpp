#include "restaurant/LevelManager.h"

#include "engine/platform/Resources.h"

#include <fmt/core.h>

namespace zelmo {

const Level* LevelManager::getCurrentLevel()
{
    if (!currentLevel)
        loadCurrentLevel();
    return currentLevel ? &*currentLevel : nullptr;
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
    const auto file = Resources::Read(path);
    currentLevel = file ? Level::Parse(path, *file) : std::nullopt;
}

void LevelManager::reset()
{
    currentLevelIndex = 1;
    currentLevel.reset();
}

} // namespace zelmo
