#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// The order in which the maze's levels are played, for the whole run: the default sequence, until the server
/// names another.
class LevelController_PX {
public:
    static constexpr int NUM_SECTIONS = 10;

    /// The scene of each level number that the server may send. Several numbers name the first level.
    static std::span<const std::string_view> levelLookup();

    static std::string GetFirstLevelSceneName() { return GetLevelList().front(); }
    /// Never empty.
    static const std::vector<std::string>& GetLevelList();
    /// Takes the sequence from `GameInfo::LevelList`, unless that names no level.
    static void Reinitialize();
    /// Sends the messages so far, and opens the next level or, after the last, the front end.
    static void GoToNextLevel(std::string_view finishedLevel);

    static bool IsSectionCompleted(std::string_view level);
    /// From 1.
    static int GetSection(std::string_view level);
    static int GetTotalSections();
};

} // namespace zelmo
