/*
 * Reads levels from JSON and checks them on the way. Parse first makes sure that the units have
 * their rules, then hands the parsed text to the reading functions, which throw at a missing key,
 * a wrong type, an unknown word or a broken rule. The exceptions end in Parse, which logs the
 * reason and returns nothing, so a caller gets a complete level or none. LoadCampaign chains such
 * levels together by the name that each gives for the next.
 */
#include "defence/level/scenes/LevelFile.h"

#include "defence/Dimensions.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/scenes/UnitTuning.h"
#include "defence/level/scenes/BuildingTemplates.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

#include <map>
#include <nlohmann/json.hpp>

namespace zelmo::drenchford {

namespace {

using Json = nlohmann::json;

// Stops the reading of the whole level. The complaint becomes the reason in the line that Parse
// logs.
void Require(bool holds, const std::string& complaint)
{
    if (!holds)
        throw std::invalid_argument(complaint);
}

// Translates a word of the file by a table. A value that is no string already throws in get, and
// an unknown word is quoted as JSON writes it. The check must come before the last line, since the
// end iterator has nothing to return.
template <class Value>
Value Choose(const Json& word, const std::map<std::string, Value>& choices)
{
    const auto found = choices.find(word.get<std::string>());
    Require(found != choices.end(), "unknown word " + word.dump());
    return found->second;
}

// The table is filled anew at each call, so all the creeps' templates are made even when the wave
// wants one of them.
Template CreepNamed(const Json& word)
{
    using namespace units;
    return Choose<Template>(word, {{"imp", Imp()},
                                   {"infantry", Infantry()},
                                   {"fireDude", FireDude()},
                                   {"hank", Hank()},
                                   {"charger", Charger()},
                                   {"puffer", Puffer()}});
}

// Only x and kind are required. The rest falls back to 0, which stands for the first lane, no
// stage to reach, and the kind's own health and water.
LevelFile::Piece ReadPiece(const Json& json)
{
    LevelFile::Piece piece{.x = json.at("x"),
                           .lane = json.value("lane", 0),
                           .stage = json.value("stage", 0),
                           .health = json.value("health", 0.0F),
                           .water = json.value("water", 0)};
    // The kind is read last because a target is made from its stage: with a stage of 2 the table
    // holds FillTarget(2).
    piece.kind = Choose<Template>(json.at("kind"), {{"flower", units::Flower()},
                                                    {"dancingFlower", units::DancingFlower()},
                                                    {"leafy", units::LeafyPlant()},
                                                    {"palm", units::Palm()},
                                                    {"blockerPlant", units::BlockerPlant()},
                                                    {"prince", units::FirePrince()},
                                                    {"can", WateringCan()},
                                                    {"tower", Tower()},
                                                    {"barracks", Barracks()},
                                                    {"campfire", Campfire()},
                                                    {"leakyBucket", LeakyBucket()},
                                                    {"scoreBucket", ScoreBucket()},
                                                    {"target", FillTarget(piece.stage)}});
    Require(piece.lane >= 0 && piece.lane < dimensions::LaneCount, "there is no such lane");
    // The bound holds for both sides, and a piece exactly on the edge of the view is still
    // accepted.
    Require(std::abs(piece.x) <= dimensions::ViewHalfWidth, "a piece is out of sight");
    return piece;
}

// The creeps are a JSON object from a word to its release times, such as imp with 0 and 1.5. The
// library sorts the keys, so the releases follow the alphabet and not the order in the file; when
// a creep appears depends on its times alone.
LevelFile::Wave ReadWave(const Json& json)
{
    LevelFile::Wave wave{.leftAlive = json.value("leftAlive", 0)};
    for (const auto& [creep, times] : json.at("creeps").items())
        wave.releases.push_back({CreepNamed(creep), times.get<std::vector<float>>()});
    return wave;
}

void ReadRules(const Json& json, LevelFile& level)
{
    using enum LevelFile::Objective;
    using Kind = LevelFile::GoalKind;
    level.objective = Choose<LevelFile::Objective>(json.at("objective"), {{"countdown", Countdown},
                                                                          {"flowers", Flowers},
                                                                          {"targets", Targets},
                                                                          {"buckets", Buckets},
                                                                          {"palms", Palms},
                                                                          {"growth", Growth},
                                                                          {"defence", Defence},
                                                                          {"prince", Prince}});
    // These three are not played against a duration, so the file may leave it out and it stays 0.
    // For the others a missing number refuses the level.
    if (level.objective != Growth && level.objective != Defence && level.objective != Prince)
        level.seconds = json.at("seconds");

    const Json& goal = json.at("goal");
    level.goal.kind = Choose<Kind>(goal.at("kind"), {{"lob", Kind::Lob},
                                                     {"noMiss", Kind::NoMiss},
                                                     {"fewThrows", Kind::FewThrows},
                                                     {"poolKills", Kind::PoolKills},
                                                     {"flowers", Kind::Flowers},
                                                     {"time", Kind::Time},
                                                     {"unharmed", Kind::Unharmed}});
    // May be left out, as some goals, such as noMiss, take no number.
    level.goal.amount = goal.value("amount", 0.0F);
    level.goal.points = goal.at("points");

    level.stars = json.at("stars");
    // Equal neighbours pass: 100, 100, 300 is accepted, while 300, 200, 400 is refused. A list of
    // fewer than three has already thrown in the copy to the array.
    Require(std::ranges::is_sorted(level.stars), "the star scores must rise");
    level.timeAward = json.at("timeAward");
    level.parTimes = json.at("parTimes");
}

// Takes its keys from the top level of the file, beside the title and the objective. Each may be
// missing: the defaults are words too and go through the same tables, so a wrong word is refused
// but an absent one is not.
launcher::Options ReadLauncher(const Json& json)
{
    using launcher::PumpHint;
    using launcher::PumpKind;
    return {.pump = Choose<PumpKind>(json.value("pump", "staged"), {{"none", PumpKind::None},
                                                                    {"staged", PumpKind::Staged},
                                                                    {"stopRelease", PumpKind::StopRelease},
                                                                    {"autoFill", PumpKind::AutoFill}}),
            .hint = Choose<PumpHint>(json.value("pumpHint", "afterSmallThrows"),
                                     {{"none", PumpHint::None},
                                      {"afterSmallThrows", PumpHint::AfterSmallThrows},
                                      {"afterIdling", PumpHint::AfterIdling}}),
            .specialBalloons = json.value("specialBalloons", false)};
}

LevelFile ReadLevel(const std::string& name, const Json& json)
{
    LevelFile level{.name = name,
                    .id = json.at("id"),
                    .title = json.at("title"),
                    .next = json.at("next"),
                    .light = json.at("light")};
    // The light stays a string and is passed on as it is, so it is checked here, where a misspelt
    // word can still refuse the level.
    Require(level.light == "day" || level.light == "evening" || level.light == "dusk", "unknown light");
    ReadRules(json, level);
    level.launcher = ReadLauncher(json);
    level.flickHint = json.value("flickHint", false);
    level.tour = json.value("tour", "");
    for (const Json& slide : json.at("slides"))
        level.slides.push_back({slide.at("text"), slide.at("sheet"), slide.at("clip")});
    std::ranges::transform(json.at("pieces"), std::back_inserter(level.pieces), ReadPiece);
    // Waves are optional, unlike pieces, whose list must be there even if it is empty.
    std::ranges::transform(json.value("waves", Json::array()), std::back_inserter(level.waves), ReadWave);
    // The test for emptiness must come first, because back() needs an element. A last wave with 0
    // is also the one for which AddWave turns on the tracking of all spawns.
    Require(level.waves.empty() || level.waves.back().leftAlive == 0, "the last wave must leave none alive");
    return level;
}

} // namespace

std::optional<LevelFile> LevelFile::Parse(const std::string& name, std::string_view text)
{
    // Comes before any reading, because the tables of pieces and creeps make unit templates as
    // soon as they are filled.
    if (!tuning::LoadRules()) {
        Log::Error("The defence level {} is refused: the units have no rules", name);
        return std::nullopt;
    }
    try {
        // Malformed text, missing keys, wrong types and failed checks all throw types derived from
        // std::exception, so the one handler below covers them.
        return ReadLevel(name, Json::parse(text));
    } catch (const std::exception& fault) {
        Log::Error("The defence level {} is refused: {}", name, fault.what());
        return std::nullopt;
    }
}

// Reports only a file that cannot be read. Faults in its content are logged by Parse, so that each
// failure leaves one error.
std::optional<LevelFile> LevelFile::Load(const std::string& name)
{
    if (const auto text = Resources::Read("levels/defence/" + name + ".json"))
        return Parse(name, *text);
    Log::Error("The defence level {} has no file", name);
    return std::nullopt;
}

std::vector<LevelFile> LoadCampaign()
{
    std::vector<LevelFile> levels;
    std::string name = FirstLevelName;
    // Stops at an empty name or at one that is already in the list. Without the second test,
    // levels that lead back to each other would load for ever: A, B, A ends with A and B.
    while (!name.empty() && std::ranges::count(levels, name, &LevelFile::name) == 0) {
        std::optional<LevelFile> level = LevelFile::Load(name);
        // A level that fails to load ends the campaign there, and those before it are kept.
        if (!level)
            break;
        // Must be read before the level is moved into the list, as its strings cannot be relied on
        // afterwards.
        name = level->next;
        levels.push_back(std::move(*level));
    }
    return levels;
}

} // namespace zelmo::drenchford
