#pragma once

#include "defence/creeps/objects/Team.h"
#include "engine/scene/Math.h"

#include <array>

/// Every number that balances the creeps and plants. A soaked-up droplet is 1 water, and 1 water takes 1
/// health from a creep or gives it to a plant. Times are seconds, lengths world units.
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

// clang-format off
//                              size          box           health  speed  damage  points
inline constexpr Unit Imp      {Size::Small,  {3.0F, 4.2F},  7,     3.4F,   2,     10};
inline constexpr Unit Infantry {Size::Medium, {3.4F, 5.4F}, 16,     2.6F,   4,     20};
inline constexpr Unit FireDude {Size::Medium, {3.2F, 5.0F}, 26,     2.2F,   5,     30};
inline constexpr Unit Hank     {Size::Large,  {5.4F, 7.2F}, 60,     1.6F,  10,     60};
inline constexpr Unit Charger  {Size::Medium, {7.0F, 4.8F}, 18,     6.0F,  12,      0};
inline constexpr Unit Puffer   {Size::Small,  {4.4F, 4.4F},  4,     3.2F,   8,      0};
// clang-format on

/// The smallest balloon stages at which Hank flinches, and flinches heavily. Others flinch at any.
inline constexpr int HankLightFlinchStage = 2;
inline constexpr int HankHeavyFlinchStage = 4;
inline constexpr int HeavyFlinchStage = 3;

/// His box is given for a scale of 1.
inline constexpr Unit FirePrince{.size = Size::Extra_Large, .box = {6.6F, 8.6F}, .health = 260};

struct PrinceStage {
    float time;
    float scale;
    float healthBonus;
};

inline constexpr std::array<PrinceStage, 6> PrinceStages{{
    {0, 0.8F, 0},
    {14, 0.85F, 0},
    {14, 1, 30},
    {14, 1.15F, 30},
    {14, 1.3F, 40},
    {16, 1.5F, 40},
}};

struct Fire {
    float duration; ///< below 0 it burns until it is put out
    float damagePerSecond;
    int waterToExtinguish;
};

inline constexpr Fire Burning{.duration = 6, .damagePerSecond = 1, .waterToExtinguish = 3};
inline constexpr Fire FlowerFire{.duration = -1, .damagePerSecond = 1, .waterToExtinguish = 2};
inline constexpr float SlowDuration = 3;
inline constexpr float SlowFactor = 0.5F;

inline constexpr Unit Flower{.box = {3.4F, 5}, .health = 14, .speed = 14, .points = 50};
inline constexpr int FlowerWater = 6;

inline constexpr Unit Leafy{.size = Size::Medium, .box = {4, 5.5F}, .health = 24};

struct LeafyStage {
    int waterToGrow;
    int waterAtStart;
    int waterPerSecond; ///< counts towards growth as well
};

/// Stages 1 to 4.
inline constexpr std::array<LeafyStage, 4> LeafyStages{{{12, 0, 0}, {16, 4, 0}, {20, 6, 0}, {12, 8, 1}}};

inline constexpr Unit PalmRoots{.size = Size::Medium, .box = {5, 4.5F}, .health = 20};
/// Only the large creeps fell it, once they are past its roots.
inline constexpr Unit PalmTree{.size = Size::Large, .box = {2, 6}, .health = 60};
inline constexpr int PalmWaterToRevive = 6;

struct PalmStage {
    int waterToGrow;
    float health;
    Size largestBlocked;
};

/// Stages 1 to 4.
inline constexpr std::array<PalmStage, 4> PalmStages{{
    {14, 20, Size::Small},
    {18, 30, Size::Medium},
    {22, 45, Size::Large},
    {12, 60, Size::Extra_Large},
}};

inline constexpr Unit Blocker{.size = Size::Large, .box = {4.2F, 6.2F}, .health = 30};
inline constexpr float BlockerLifetime = 14;
inline constexpr Unit BlockerPlant{.box = {4, 4.4F}, .health = 20};
inline constexpr int BlockerCost = 8;
inline constexpr float BlockerCooldown = 5;

} // namespace zelmo::tuning
