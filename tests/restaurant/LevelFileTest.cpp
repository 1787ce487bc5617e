/*
 * Checks the data that the restaurant runs on: level files, the score rules and the sheets that
 * customers are drawn from. The refusal tests take a shipped file, spoil one entry in a copy and
 * hand the text to the parser, so a refusal can be traced to that entry. Each refusal must also
 * leave a reason: in the log for a level, in the parser's answer for the rules. The other tests
 * pin down what a good file yields, down to the draw that picks an intensity and the sprites it
 * needs.
 */
#include "engine/draw/Sheet.h"
#include "engine/platform/Resources.h"
#include "restaurant/Restaurant.h"
#include "restaurant/RestaurantRules.h"
#include "support/BrokenRules.h"

namespace zelmo {
namespace {

using nlohmann::json;

json FirstLevelFile()
{
    return json::parse(Resources::Read("levels/restaurant/1.json").value());
}

TEST(LevelFile, ABadOneIsRefusedWithItsNameAndTheReason)
{
    // The first list of chances adds up to only 90; the second adds up to 100 but holds fractions.
    // Both are refused.
    const std::pair<std::string, json> faults[] = {
        {"emotionIntensityProbabilities", {50, 30, 10, 0, 0, 0}},
        {"emotionIntensityProbabilities", {50.5, 49.5, 0, 0, 0, 0}},
        {"concurrentCustomers", 14},
        {"numAvailableEmotions", 0},
        {"availableSeats", json::array()},
        {"duration", 0}};
    for (const auto& [key, value] : faults) {
        // A new phone for each fault keeps the expected errors of one row apart from those of the
        // next.
        Phone phone;
        json file = FirstLevelFile();
        file[key] = value;
        phone.log.ExpectError("levels/7.json is refused: " + key);
        EXPECT_FALSE(Level::Parse("levels/7.json", file.dump()));
    }

    Phone phone;
    phone.log.ExpectError("levels/7.json is refused");
    // The text breaks off after the colon and is not JSON at all, so there is no key for the
    // message to name.
    EXPECT_FALSE(Level::Parse("levels/7.json", "{\"duration\": "));
}

TEST(LevelFile, MayChangeSomePointValuesAndKeepTheRest)
{
    json file = FirstLevelFile();
    // This replaces the whole object, so the file no longer mentions wrongDishBonus, and its -10
    // below must come from a default. The name 7 comes from the path, as the contents are those of
    // level 1.
    file["pointValues"] = {{"initial", 40}};

    const Level level = Level::Parse("levels/7.json", file.dump()).value();

    EXPECT_EQ(level.name, "7");
    EXPECT_EQ(level.pointValues.initial, 40);
    EXPECT_EQ(level.pointValues.wrongDishBonus, -10);
}

TEST(LevelFile, TheChancesDivideTheDrawAmongTheIntensities)
{
    const Level level{.emotionIntensityProbabilities = {50, 30, 20, 0, 0, 0}};
    // The chances add up to the limits 50, 80 and 100, for the intensities 100, 90 and 80. A draw
    // on a limit still belongs to the part below it: 50 gives 100, 60 gives 90, and 100 gives 80.
    for (const auto& [draw, intensity] : {std::pair{0.F, 100}, {50.F, 100}, {60.F, 90}, {100.F, 80}})
        EXPECT_EQ(level.IntensityFor(draw), intensity) << draw;
}

TEST(RestaurantRules, TheShippedFileGivesTheWholeScoreTable)
{
    const RestaurantRules rules = RestaurantRules::Load().value();

    using Row = RestaurantRules::EmotionScore;
    EXPECT_EQ(rules.scores[int(Emotion::Happy)], (Row{3, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(rules.scores[int(Emotion::Fearful)], (Row{0, 1, 0, 1, 3, 0, 0, 2}));
    EXPECT_EQ(rules.scores[int(Emotion::Contemptuous)], (Row{0, 0, 1, 0, 0, 1, 3, 2}));
    EXPECT_EQ(rules.scores[int(Emotion::MAX)], Row{});
}

TEST(RestaurantRules, ABrokenFileIsRefusedWithTheKeyAndWhatItMustHold)
{
    // A row holds the place to change, the value to put there and the expected message. The rows
    // with nullptr expect the message for a missing key. Unknown keys are refused too, so a
    // misspelt emotion such as Fear cannot pass unnoticed.
    const BrokenRule rows[] = {
        {"/scores/Sad", nullptr, "scores.Sad is missing: it must be an object"},
        {"/scores/Sad/Any", nullptr, "scores.Sad.Any is missing: it must be a whole number from 0 to 3"},
        {"/scores/Sad/Fearful", 4, "scores.Sad.Fearful must be a whole number from 0 to 3, not 4"},
        {"/scores/Sad/Fearful", "ok", "scores.Sad.Fearful must be a whole number from 0 to 3, not \"ok\""},
        {"/scores/Sad/Fear", 1, "scores.Sad.Fear is not a rule of this file"},
        {"/scores/Any", json::object(), "scores.Any is not a rule of this file"},
    };
    const json file = json::parse(Resources::Read("levels/restaurant/rules.json").value());
    ExpectEachRefused(file, rows, RestaurantRules::Parse);
}

TEST(CustomerArt, EveryLookHasEveryFaceThatALevelCanDraw)
{
    for (int index = 0; index < Customer::LookCount; ++index) {
        const std::string look(Customer::LookName(Customer::Category(index)));
        const Sheet& sheet = Sheet::Load("restaurant/" + look);
        for (const char* pose : {"_Menu", "_Neutral", "_Eating_1", "_Eating_2"})
            EXPECT_TRUE(sheet.Has(look + pose)) << look << pose;
        // The intensities run 50, 60 and so on to 100, which makes six, as many as the chances in
        // a level file.
        for (const Emotion emotion : RealEmotions)
            for (int intensity = 50; intensity <= 100; intensity += 10)
                EXPECT_TRUE(sheet.Has(fmt::format("{}_{}_{}", look, EmotionName(emotion), intensity)))
                    << look;
    }
}

} // namespace
} // namespace zelmo
