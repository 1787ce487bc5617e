/*
 * Turns the rules file into a Units value and keeps it for the run. Small readers handle one kind
 * of object and check each number against a range as they read it; ReadUnits runs them for creeps,
 * conditions and plants in turn. Callers that can cope with refused rules use LoadRules and test
 * for null, while builders use Rules and get a reference.
 */
#include "defence/creeps/scenes/UnitTuning.h"

#include "core/rules/RuleReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace zelmo::tuning {

namespace {

// The ranges keep a typing mistake out of play; they are wide enough for any sensible balance.
constexpr float MostHealth = 1000, MostSpeed = 50, MostDamage = 100, LongestTime = 600;
// These limits also bound the scale of the prince's stages, so a change made for boxes affects him
// too.
constexpr float SmallestBox = 0.1F, LargestBox = 20;
constexpr int MostPoints = 1000, MostWater = 100, LastBalloonStage = 5;

// The words must match the file's spelling exactly, capital letter included. The transparent
// comparison allows a lookup by string view without making a string.
const std::map<std::string, Size, std::less<>> SizeWords{{"small", Size::Small},
                                                         {"medium", Size::Medium},
                                                         {"large", Size::Large},
                                                         {"extraLarge", Size::Extra_Large}};

/// Reads the keys that every unit has. The caller may read more of the same object.
Unit ReadUnit(RuleReader& unit)
{
    // The file gives the width first, then the height.
    const auto [width, height] = unit.Numbers<2>("box", SmallestBox, LargestBox);
    return {.size = unit.Word("size", SizeWords),
            .box = {width, height},
            .health = unit.Number("health", 1, MostHealth),
            .speed = unit.Number("speed", 0, MostSpeed),
            .damage = unit.Number("damage", 0, MostDamage),
            .points = unit.Whole("points", 0, MostPoints)};
}

Fire ReadFire(RuleReader& fire)
{
    // The lower limit of -1 lets through the negative durations that stand for a fire without an
    // end. At least 1 water is required, so no fire can be set to go out for nothing.
    return {.duration = fire.Number("duration", -1, LongestTime),
            .damagePerSecond = fire.Number("damagePerSecond", 0, MostDamage),
            .waterToExtinguish = fire.Whole("waterToExtinguish", 1, MostWater)};
}

void ReadCreeps(RuleReader& file, Units& units)
{
    units.imp = file.Object("imp", ReadUnit);
    units.infantry = file.Object("infantry", ReadUnit);
    units.fireDude = file.Object("fireDude", ReadUnit);
    // A unit with keys of its own is read by a lambda that stores those keys in units directly and
    // returns the common part, which is then assigned to the unit's field. ReadUnit works on the
    // same reader, so the extra keys sit beside "health" and "speed" in one object.
    units.hank = file.Object("hank", [&units](RuleReader& hank) {
        units.hankLightFlinchStage = hank.Whole("lightFlinchStage", 0, LastBalloonStage);
        units.hankHeavyFlinchStage = hank.Whole("heavyFlinchStage", 0, LastBalloonStage);
        return ReadUnit(hank);
    });
    // This key stands at the top level of the file, not within "hank", because it is for the other
    // creeps.
    units.heavyFlinchStage = file.Whole("heavyFlinchStage", 0, LastBalloonStage);
    units.charger = file.Object("charger", ReadUnit);
    units.puffer = file.Object("puffer", ReadUnit);
    units.firePrince = file.Object("firePrince", [&units](RuleReader& prince) {
        // The length in List<6> has to agree with the array in Units; the lists of four for the
        // plants are tied to theirs in the same way.
        units.princeStages = prince.List<6>("stages", [](RuleReader& stage) {
            return PrinceStage{.time = stage.Number("time", 0, LongestTime),
                               .scale = stage.Number("scale", SmallestBox, LargestBox),
                               .healthBonus = stage.Number("healthBonus", 0, MostHealth)};
        });
        return ReadUnit(prince);
    });
}

void ReadConditions(RuleReader& file, Units& units)
{
    units.burning = file.Object("burning", ReadFire);
    file.Object("slow", [&units](RuleReader& slow) {
        units.slowDuration = slow.Number("duration", 0, LongestTime);
        // As a factor between 0 and 1 it can't speed a creep up.
        units.slowFactor = slow.Number("factor", 0, 1);
    });
}

void ReadPlants(RuleReader& file, Units& units)
{
    units.flower = file.Object("flower", [&units](RuleReader& flower) {
        units.flowerWater = flower.Whole("water", 1, MostWater);
        units.flowerFire = flower.Object("fire", ReadFire);
        return ReadUnit(flower);
    });
    units.leafy = file.Object("leafy", [&units](RuleReader& leafy) {
        units.leafyStages = leafy.List<4>("stages", [](RuleReader& stage) {
            return LeafyStage{.waterToGrow = stage.Whole("waterToGrow", 1, MostWater),
                              .waterAtStart = stage.Whole("waterAtStart", 0, MostWater),
                              .waterPerSecond = stage.Whole("waterPerSecond", 0, MostWater)};
        });
        return ReadUnit(leafy);
    });
    // The palm has no unit of its own, just one for the roots and one for the tree, so the lambda
    // returns nothing and fills units itself.
    file.Object("palm", [&units](RuleReader& palm) {
        units.palmRoots = palm.Object("roots", ReadUnit);
        units.palmTree = palm.Object("tree", ReadUnit);
        units.palmWaterToRevive = palm.Whole("waterToRevive", 1, MostWater);
        units.palmStages = palm.List<4>("stages", [](RuleReader& stage) {
            return PalmStage{.waterToGrow = stage.Whole("waterToGrow", 1, MostWater),
                             .health = stage.Number("health", 1, MostHealth),
                             .largestBlocked = stage.Word("largestBlocked", SizeWords)};
        });
    });
    units.blocker = file.Object("blocker", [&units](RuleReader& blocker) {
        units.blockerLifetime = blocker.Number("lifetime", 0, LongestTime);
        return ReadUnit(blocker);
    });
    units.blockerPlant = file.Object("blockerPlant", [&units](RuleReader& plant) {
        units.blockerCost = plant.Whole("cost", 1, MostWater);
        units.blockerCooldown = plant.Number("cooldown", 0, LongestTime);
        return ReadUnit(plant);
    });
}

Units ReadUnits(RuleReader& file)
{
    Units units;
    ReadCreeps(file, units);
    ReadConditions(file, units);
    ReadPlants(file, units);
    return units;
}

} // namespace

std::optional<Units> Units::Parse(std::string_view path, std::string_view json)
{
    // Shares ReadUnits with LoadRules, so text passed in directly is held to the same ranges as
    // the file.
    return ReadRules(path, json, ReadUnits);
}

const Units* LoadRules()
{
    // The static is set on the first call only, and a refusal is kept as well: later calls return
    // null again without another read. The pointer handed out stays valid until the program ends.
    static const std::optional<Units> rules = zelmo::LoadRules(RulesPath, ReadUnits);
    return rules ? &*rules : nullptr;
}

// Spares builders a null check, at the price that missing rules end in a fatal log entry.
const Units& Rules()
{
    const Units* rules = LoadRules();
    if (!rules)
        Log::Fatal("A unit was built without its rules, which {} should give", RulesPath);
    return *rules;
}

} // namespace zelmo::tuning
