#pragma once

#include "defence/creeps/objects/Team.h"
#include "engine/scene/Math.h"

#include <array>
#include <optional>
#include <string_view>

/// Every number that balances the creeps and plants, as Resources/levels/defence/rules.json gives them. A
/// soaked-up droplet is 1 water, and 1 water takes 1 health from a creep or gives it to a plant. Times are
/// seconds, lengths world units.
namespace zelmo::tuning {

/// What every unit has.
struct Unit {
    Size size = Size::Small;
    Vec2 box{3, 4}; ///< where it can be hit
    float health = 10;
    float speed = 0;
    float damage = 0; ///< of a blow, a ram or a dive
    int points = 0;
};

struct PrinceStage {
    float time;
    float scale;
    float healthBonus;
};

struct Fire {
    float duration; ///< below 0 it burns until it is put out
    float damagePerSecond;
    int waterToExtinguish;
};

struct LeafyStage {
    int waterToGrow;
    int waterAtStart;
    int waterPerSecond; ///< counts towards growth as well
};

struct PalmStage {
    int waterToGrow;
    float health;
    Size largestBlocked;
};

struct Units {
    Unit imp;
    Unit infantry;
    Unit fireDude;
    Unit hank;
    Unit charger;
    Unit puffer;

    /// The smallest balloon stages at which Hank flinches, and flinches heavily. Others flinch at any.
    int hankLightFlinchStage = 0;
    int hankHeavyFlinchStage = 0;
    int heavyFlinchStage = 0;

    Unit firePrince; ///< his box is given for a scale of 1
    std::array<PrinceStage, 6> princeStages{};

    Fire burning{};
    Fire flowerFire{};
    float slowDuration = 0;
    float slowFactor = 0;

    Unit flower;
    int flowerWater = 0;

    Unit leafy;
    std::array<LeafyStage, 4> leafyStages{}; ///< stages 1 to 4

    Unit palmRoots;
    /// Only the large creeps fell it, once they are past its roots.
    Unit palmTree;
    int palmWaterToRevive = 0;
    std::array<PalmStage, 4> palmStages{}; ///< stages 1 to 4

    Unit blocker;
    float blockerLifetime = 0;
    Unit blockerPlant;
    int blockerCost = 0;
    float blockerCooldown = 0;

    /// Reads a rules file. A bad one is refused, and logged with its path, the key and what it should hold.
    static std::optional<Units> Parse(std::string_view path, std::string_view json);
};

inline constexpr auto RulesPath = "levels/defence/rules.json";

/// The rules of the file at `RulesPath`, read on first use and kept for the run; null when it was refused.
const Units* LoadRules();
/// For what is built once a level has been read, which is refused without the rules.
const Units& Rules();

} // namespace zelmo::tuning
