#pragma once

#include "defence/launcher/scenes/LauncherScene.h"
#include "defence/level/scenes/GuiParts.h"

#include <array>
#include <optional>

namespace zelmo::drenchford {

/// A level as its file in Resources/levels/defence describes it. docs/drenchford.md explains the format.
struct LevelFile {
    enum class Objective { Countdown, Flowers, Targets, Buckets, Palms, Growth, Defence, Prince };
    enum class GoalKind { Lob, NoMiss, FewThrows, PoolKills, Flowers, Time, Unharmed };

    struct Goal {
        GoalKind kind = GoalKind::Time;
        float amount = 0;
        int points = 0;
    };

    /// A plant, building or target.
    struct Piece {
        Template kind;
        float x = 0;
        int lane = 0;
        int stage = 0;    ///< that a plant must reach
        float health = 0; ///< 0 keeps its kind's
        int water = 0;    ///< that it holds at most; 0 keeps its kind's
    };

    struct Release {
        Template creep;
        std::vector<float> times; ///< seconds into the wave
    };

    struct Wave {
        std::vector<Release> releases;
        int leftAlive = 0; ///< the next wave begins when no more than so many of this one are left
    };

    std::string name; ///< of its file and its scene
    int id = 0;
    std::string title; ///< a text key
    std::string next;
    std::string light;

    Objective objective = Objective::Countdown;
    float seconds = 0;
    Goal goal;
    std::array<int, 3> stars{};
    int timeAward = 0;
    std::array<float, 2> parTimes{};

    launcher::Options launcher;
    bool flickHint = false;
    std::string tour; ///< the key of a text with which the camera visits the far end
    std::vector<Slide> slides;
    std::vector<Piece> pieces;
    std::vector<Wave> waves;

    /// A bad file is refused with one error that gives its name and the reason.
    static std::optional<LevelFile> Parse(const std::string& name, std::string_view text);
    static std::optional<LevelFile> Load(const std::string& name);
};

inline constexpr auto FirstLevelName = "Tutorial_Flick_Flowers";

/// The first level and those that follow it by `next`.
std::vector<LevelFile> LoadCampaign();

} // namespace zelmo::drenchford
