/*
 * Checks that the shipped rules file parses into typed values, and that a broken one is refused
 * with a message naming the key, what it must hold and what it held. The refusals start from the
 * shipped file, so that file has to be good for them to mean anything.
 */
#include "defence/creeps/scenes/UnitTuning.h"
#include "engine/platform/Resources.h"
#include "support/BrokenRules.h"

namespace zelmo {
namespace {

using nlohmann::json;

// Parses anew on every call, so a caller may change its copy. A file that cannot be read makes
// value() throw.
json RulesFile()
{
    return json::parse(Resources::Read(tuning::RulesPath).value());
}

TEST(UnitRules, TheShippedFileGivesEveryUnitItsNumbers)
{
    const tuning::Units units = tuning::Units::Parse(tuning::RulesPath, RulesFile().dump()).value();

    // The numbers are written out because comparing with tuning::Rules() would hold the file
    // against itself. Whoever changes one of these rules must change it here too.
    EXPECT_EQ(units.hank.size, Size::Large);
    EXPECT_EQ(units.hank.box, Vec2(5.4F, 7.2F));
    EXPECT_EQ(units.hank.points, 60);
    EXPECT_EQ(units.hankHeavyFlinchStage, 4);
    EXPECT_EQ(units.princeStages[5].scale, 1.5F);
    EXPECT_EQ(units.flowerFire.duration, -1);
    EXPECT_EQ(units.palmStages[3].largestBlocked, Size::Extra_Large);
    EXPECT_EQ(units.blockerPlant.box, Vec2(4, 4.4F));
    EXPECT_EQ(tuning::LoadRules()->imp.speed, 3.4F);
}

TEST(UnitRules, ABrokenFileIsRefusedWithTheKeyAndWhatItMustHold)
{
    // Each row has the place of a value, what is put there and the message. Places are JSON
    // pointers, but messages use dots and brackets: /palm/stages/1/colour becomes
    // palm.stages[1].colour.
    const BrokenRule rows[] = {
        {"/imp/health", nullptr, "imp.health is missing: it must be a number from 1 to 1000"},
        {"/imp/health", "seven", "imp.health must be a number from 1 to 1000, not \"seven\""},
        {"/hank/size", 2, "hank.size must be one of \"extraLarge\", \"large\", \"medium\", \"small\", not 2"},
        {"/slow/factor", 1.5, "slow.factor must be a number from 0 to 1, not 1.5"},
        {"/blockerPlant/cost", 8.5, "blockerPlant.cost must be a whole number from 1 to 100, not 8.5"},
        {"/imp/box", {3}, "imp.box must be a list of 2 numbers from 0.1 to 20, not [3]"},
        {"/leafy/stages", json::array(), "leafy.stages must be a list of 4 objects, not []"},
        {"/palm/stages/1/colour", "green", "palm.stages[1].colour is not a rule of this file"},
        {"/goblin", json::object(), "goblin is not a rule of this file"},
    };
    ExpectEachRefused(RulesFile(), rows, tuning::Units::Parse);

    LogWatcher log;
    // The text stops at the library's error prefix, so its detailed wording is left open.
    log.ExpectError("a/rules.json is refused: it is not JSON: [json.exception.parse_error");
    log.ExpectError("b/rules.json is refused: the file must hold one object");
    EXPECT_FALSE(tuning::Units::Parse("a/rules.json", R"({"imp": )"));
    EXPECT_FALSE(tuning::Units::Parse("b/rules.json", "[]"));
}

} // namespace
} // namespace zelmo
