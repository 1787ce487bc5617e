#include "debug/trials/DebugLogGenerator.h"
#include "engine/platform/Device.h"
#include "messagecatalogue/MessageCheck.h"
#include "telemetry/LocationLogTracker.h"
#include "telemetry/Sending.h"
#include "telemetry/messages/BalloonEvents.h"
#include "telemetry/messages/CustomerEvents.h"
#include "telemetry/messages/KeystrokeList.h"
#include "telemetry/messages/MazeEvents.h"
#include "telemetry/messages/ObjectEvents.h"
#include "telemetry/messages/RestaurantEvents.h"
#include "telemetry/messages/WaterEvents.h"

namespace zelmo {
namespace {

using Messages = Sending;
using testing::EndsWith;

const LevelValues Level{9, 8, "Gates", 7, 6, 5};
constexpr Vec3 Here{1, -2.5, 0};
constexpr Vec3 Fast{30, 4, 0};

/// The message's type and its own keys: what comes after the keys that every message, every game event and
/// every level message carry.
std::string OwnText(const LogMessage& message)
{
    static const std::set<std::string_view> common = [] {
        std::set<std::string_view> names;
        for (const auto* group :
             {&catalogue::groups::EveryMessage, &catalogue::groups::GameTime, &catalogue::groups::Level})
            for (const catalogue::Key& key : group->keys)
                names.insert(key.name);
        return names;
    }();
    LogTable own;
    for (const auto& [key, value] : message.Keys().Entries())
        if (!common.contains(key))
            own.Set(key, value);
    return message.Value<std::string>("eventType") + own.ToJson();
}

/// The message as a session sends it, compared with the catalogue.
catalogue::MessageCheck CheckedAsSent(const LogMessage& message)
{
    LogMessage sent = message;
    sent.SetData_Session("session", 0, "1.23.01");
    return catalogue::CheckMessage(nlohmann::json::parse(sent.JSON_Encode()));
}

/// Tepanyo's tracker adds the keys of the customer and of the level before it queues a message; the rows
/// that leave them out are checked with them.
constexpr struct QueuedByTheTracker {
} ByTheTracker;

LogMessage AsTheTrackerQueues(LevelEvent message)
{
    return message.addLevelParams(0, 1, "1", 0, 0, 0, 0);
}

LogMessage AsTheTrackerQueues(GameEvent message)
{
    return message.addLevelParams(0, 1, "1");
}

LogMessage AsTheTrackerQueues(CustomerEvent message)
{
    const CustomerRecord guest{4, "Ann", {1, 2}, 80, "Sad", 0.5, "Seat1"};
    return AsTheTrackerQueues(LevelEvent(message.addCustomerParams(guest, {guest})));
}

struct Row {
    Row(const LogMessage& message, const char* expected) : Row(message, message, expected) {}

    template <class Message>
    Row(const Message& message, const char* expected, QueuedByTheTracker)
        : Row(message, AsTheTrackerQueues(message), expected)
    {
    }

    std::string actual;
    const char* expected;
    catalogue::MessageCheck check;

private:
    Row(const LogMessage& shown, const LogMessage& sent, const char* expected)
        : actual(OwnText(shown)), expected(expected), check(CheckedAsSent(sent))
    {
    }
};

/// Each row's message has the keys that it is written with, and those of its type in the catalogue.
void ExpectRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        EXPECT_EQ(row.actual, row.expected);
        EXPECT_EQ(row.check.fault, "") << row.actual;
    }
}

std::vector<Row> MazeAndRunRows()
{
    Device::Description() = {"Phone", "Linux", "Chip", 2048, "Mesa"};
    return {
        {GameEvent_Startup(1),
         R"(GameEvent_Startup{"hardware":"Phone", "operatingSystem":"Linux", )"
         R"("graphicsDeviceName":"Mesa", "processorType":"Chip", "systemMemorySize":"2048"})"},
        // Tepanyo's tracker sends it with the keys of the level.
        {GameEvent_Startup(1),
         R"(GameEvent_Startup{"hardware":"Phone", "operatingSystem":"Linux", )"
         R"("graphicsDeviceName":"Mesa", "processorType":"Chip", "systemMemorySize":"2048"})",
         ByTheTracker},
        {GameEvent_Shutdown(1, "42"), R"(GameEvent_Shutdown{"userSessionID":"42"})"},
        {GameEvent_Begin(1, "42"), R"(GameEvent_Begin{"userSessionID":"42"})"},
        {LevelEvent_LevelBegin(Level, "g", true, false),
         R"(LevelEvent_Begin{"levelRepresentation":"g", "flippedHorizontally":true, "flippedVertically":false})"},
        {LevelEvent_TileRotate(Level, "t", 3), R"(LevelEvent_TileRotate{"tileID":"t", "rotation":3})"},
        {LevelEvent_TileRotate_CannotRotate(Level, "t", 3, true),
         R"(LevelEvent_TileRotate_CannotRotate{"tileID":"t", "rotation":3, "hint":true})"},
        {LevelEvent_TileRotate_LatentInhibitionSetRotate(Level, "t", 3),
         R"(LevelEvent_TileRotate_LatentInhibitionSetRotate{"tileID":"t", "rotation":3})"},
        {LevelEvent_TileRotate_LinkedTile(Level, "t", 3, "u"),
         R"(LevelEvent_TileRotate_LinkedTile{"tileID":"t", "rotation":3, "linkedTileIDs":"u"})"},
        {LevelEvent_TileRotate_HiddenTimerTile(Level, "t", 3),
         R"(LevelEvent_TileRotate_HiddenTimerTile{"tileID":"t", "rotation":3})"},
        {LevelEvent_Concentration_Clicked(Level, "t", "2"),
         R"(LevelEvent_Concentration_Clicked{"tileID":"t", "image":"2"})"},
        {LevelEvent_HiddenArea_Reveal(Level, "t", 2, "s"),
         R"(LevelEvent_HiddenArea_Reveal{"tileID":"t", "timeUntilHidden":2, "hiddenTileState":"s"})"},
        {LevelEvent_HiddenArea_Hidden(Level), "LevelEvent_HiddenArea_Hidden{}"},
        {LevelEvent_Hint(Level, "h", "m", 15, 60),
         R"(LevelEvent_Hint{"hintString":"h", "memoryHintString":"m", "hintTime":15, "hintStartTime":60})"},
        {LevelEvent_Skip(Level, 1, 2), R"(LevelEvent_Skip{"skipTime":1, "skipStartTime":2})"},
        {LevelEvent_SkipPopupShown(Level, 1), R"(LevelEvent_SkipPopupShown{"skipPopupStartTime":1})"},
        {LevelEvent_SkipPopupClosed(Level, 1, true, false),
         R"(LevelEvent_SkipPopupClosed{"popupElapsedTime":1, "skip":true, "neverShow":false})"},
        {LevelEvent_Pause(Level), "LevelEvent_Pause{}"},
        {LevelEvent_Unpause(Level), "LevelEvent_Unpause{}"},
        {LevelEvent_LevelEnd_PX(Level, 0, "won"),
         R"(LevelEvent_LevelEnd{"levelScore":0, "levelOutcome":"won"})"},
    };
}

std::vector<Row> RestaurantRows()
{
    const std::vector<CustomerRecord> guests{{4, "Ann", {1, 2}, 80, "Sad", 0.5, "Seat1"},
                                             {5, "Bo", {}, 0, "", 3, "Seat2"}};
    return {
        {LevelEvent_StartLevel(1).addLevelParams(0, 0, "", 0, 1, 2, 3),
         R"(LevelEvent_StartLevel{"correctGuessesThisLevel":1, "incorrectGuessesThisLevel":2, )"
         R"("customersLeftThisLevel":3})",
         ByTheTracker},
        {LevelEvent_LevelEnd_TY(1, {1.5, 2, 3, 4, "synopsis", 5, 6, {}}),
         R"(LevelEvent_LevelEnd{"gamePoints":1.5, "totalTips":2, "correctCustomersServed":3, )"
         R"("totalCustomersServed":4, "levelOutcome":"synopsis", "totalClicks":5, "totalMisclicks":6, )"
         R"("emotionStats":{}})",
         ByTheTracker},
        {LevelEvent_TutorialInteraction(1, "2"), R"(LevelEvent_TutorialInteraction{"tutorialStep":"2"})",
         ByTheTracker},
        {LevelEvent_ConfusionPopup(1, "c"), R"(LevelEvent_ConfusionPopup{"confusionType":"c"})",
         ByTheTracker},
        {LevelEvent_EmotionChosen(1, "Any"), R"(LevelEvent_EmotionChosen{"chosenEmotion":"Any"})",
         ByTheTracker},
        {LevelEvent_MakeDishBegin(1, 2, "Sad"),
         R"(LevelEvent_MakeDishBegin{"dishID":2, "dishEmotion":"Sad"})", ByTheTracker},
        {LevelEvent_MakeDishEnd(1, 2), R"(LevelEvent_MakeDishEnd{"dishID":2})", ByTheTracker},
        {LevelEvent_PickedUpFullDish(1, 2), R"(LevelEvent_PickedUpFullDish{"dishID":2})", ByTheTracker},
        {LevelEvent_PickedUpEmptyDish(1, 2), R"(LevelEvent_PickedUpEmptyDish{"dishID":2})", ByTheTracker},
        {LevelEvent_DishTouched(1), "LevelEvent_DishTouched{}", ByTheTracker},
        {LevelEvent_SinkTouched(1), "LevelEvent_SinkTouched{}", ByTheTracker},
        {LevelEvent_WashedDishes(1, {{"0", 7}}), R"(LevelEvent_WashedDishes{"dishesWashed":{"0":7}})",
         ByTheTracker},
        {GameEvent_Touch(1, {3, 4}), R"-(GameEvent_Touch{"touchPosition":"(3.0, 4.0)"})-", ByTheTracker},
        {GameEvent_DisplayedRedX(1), "GameEvent_DisplayedRedX{}", ByTheTracker},
        {GameEvent_LevelEndScreenTouched(1), "GameEvent_LevelEndScreenTouched{}", ByTheTracker},
        {GameEvent_ClickRegions(1), "GameEvent_ClickRegions{}", ByTheTracker},
        {CustomerEvent_CustomerArrives(1).addCustomerParams(guests[0], guests),
         R"-(CustomerEvent_CustomerArrives{"customerID":4, "customerName":"Ann", "customerPosition":"(1.0, 2.0)", )-"
         R"("customerIntensity":80, "customerEmotion":"Sad", "customerSatisfaction":0.5, )"
         R"("otherCustomerSatisfaction":{"Seat2":3}})",
         ByTheTracker},
        {CustomerEvent_CustomerEmotionDisplayed(1), "CustomerEvent_CustomerEmotionDisplayed{}", ByTheTracker},
        {CustomerEvent_CustomerTouched(1), "CustomerEvent_CustomerTouched{}", ByTheTracker},
        {CustomerEvent_CustomerDishSelected(1, "Sad"),
         R"(CustomerEvent_CustomerDishSelected{"dishEmotion":"Sad"})", ByTheTracker},
        {CustomerEvent_CustomerServed(1, 2), R"(CustomerEvent_CustomerServed{"dishID":2})", ByTheTracker},
        {CustomerEvent_CustomerScored(1), "CustomerEvent_CustomerScored{}", ByTheTracker},
        {CustomerEvent_CustomerFailed(1), "CustomerEvent_CustomerFailed{}", ByTheTracker},
        {CustomerEvent_CustomerDishPickedUp(1, 2), R"(CustomerEvent_CustomerDishPickedUp{"dishID":2})",
         ByTheTracker},
    };
}

std::vector<Row> DefenceRows()
{
    return {
        {InfoEvent_LevelInfo(1, "n", {"a"}), R"(InfoEvent_LevelInfo{"objectiveTypeInfo":["a"]})"},
        {LevelEvent_Open(Level), "LevelEvent_Open{}"},
        {LevelEvent_LevelStart(Level), "LevelEvent_LevelStart{}"},
        {LevelEvent_Score(Level, 1, 2), R"(LevelEvent_Score{"scoreDelta":1, "scoreOverall":2})"},
        {LevelEvent_Pause(Level, "Resume"), R"(LevelEvent_Pause{"newState":"Resume"})"},
        {LevelEvent_LevelEnd(Level, 1, "success"),
         R"(LevelEvent_LevelEnd{"levelScore":1, "levelOutcome":"success"})"},
        {LevelEvent_Close(Level), "LevelEvent_Close{}"},
        {ObjectEvent_Created(Level, 1, Here, 2, 3, {}),
         R"-(ObjectEvent_Created{"objectID":1, "location":"(1.0, -2.5, 0.0)", "trackLocation":2, )-"
         R"("hitPoints":3, "typeInfo":[]})"},
        {ObjectEvent_HP(Level, 1, -2, 3), R"(ObjectEvent_HP{"objectID":1, "delta":-2, "hitPoints":3})"},
        {ObjectEvent_Destroyed(Level, 1, Here, 2),
         R"-(ObjectEvent_Destroyed{"objectID":1, "location":"(1.0, -2.5, 0.0)", "trackLocation":2})-"},
        {ObjectEvent_BalloonImpact(Level, 1, 2), R"(ObjectEvent_BalloonImpact{"objectID":1, "balloonID":2})"},
        {ObjectEvent_Location(Level, 1, Here, 2),
         R"-(ObjectEvent_Location{"objectID":1, "location":"(1.0, -2.5, 0.0)", "trackLocation":2})-"},
        {ObjectEvent_Volume(Level, 1, 2, 3), R"(ObjectEvent_Volume{"objectID":1, "delta":2, "volume":3})"},
        {BuildingEvent_LeakyBucket_Leak(Level, 1, 2),
         R"(BuildingEvent_LeakyBucket_Leak{"objectID":1, "volume":2})"},
        {WaterEvent_Absorbed(Level, 1, 2, 3, Here),
         R"-(WaterEvent_Absorbed{"dropletID":1, "balloonID":2, "objectID":3, "position":"(1.0, -2.5, 0.0)"})-"},
        {WaterEvent_Evaporated(Level, 1, 2, Here),
         R"-(WaterEvent_Evaporated{"dropletID":1, "balloonID":2, "position":"(1.0, -2.5, 0.0)"})-"},
        {WaterEvent_Created(Level, 1, 2, Here, Fast),
         R"-(WaterEvent_Created{"dropletID":1, "balloonID":2, "position":"(1.0, -2.5, 0.0)", )-"
         R"-("velocity":"(30.0, 4.0, 0.0)"})-"},
        {BalloonEvent_Created(Level, 1, "b", 2, {}),
         R"(BalloonEvent_Created{"balloonID":1, "balloonType":"b", "defaultVolume":2, "stages":[]})"},
        {BalloonEvent_Pump(Level, 1, 2, 3),
         R"(BalloonEvent_Pump{"balloonID":1, "volumeCurrent":2, "volumeDelta":3})"},
        {BalloonEvent_Flick(Level, 1, Here, Fast),
         R"-(BalloonEvent_Flick{"balloonID":1, "position":"(1.0, -2.5, 0.0)", "velocity":"(30.0, 4.0, 0.0)"})-"},
        {BalloonEvent_Burst(Level, 1, 2), R"(BalloonEvent_Burst{"balloonID":1, "volumeBurst":2})"},
        {BalloonEvent_Explode(Level, 1, Here, Fast, 2),
         R"-(BalloonEvent_Explode{"balloonID":1, "position":"(1.0, -2.5, 0.0)", )-"
         R"-("velocity":"(30.0, 4.0, 0.0)", "droplets":2})-"},
        {BalloonEvent_VolumeUpdated(Level, 1, 2, 3),
         R"(BalloonEvent_VolumeUpdated{"balloonID":1, "volumeCurrent":2, "volumePrevious":3})"},
        {LevelEvent_ObjectLocations(Level, {LogTable{{"12", Here}}}),
         R"-(LevelEvent_ObjectLocations{"objectLocationBatch":[{"12":"(1.0, -2.5, 0.0)"}]})-"},
    };
}

TEST_F(Messages, OfTheMazeAndOfARunHaveTheirKeys)
{
    ExpectRows(MazeAndRunRows());
}

TEST_F(Messages, OfTheRestaurantHaveTheirKeys)
{
    ExpectRows(RestaurantRows());
}

TEST_F(Messages, OfTheDefenceGameHaveTheirKeys)
{
    ExpectRows(DefenceRows());
}

TEST_F(Messages, OfTheDeveloperToolsHaveTheirKeys)
{
    ExpectRows({{DebugEvent(3), R"(DebugEvent{"paddingFloat":3})"}});
}

TEST_F(Messages, TheCatalogueHoldsEveryTypeOfTheRowsAndNoOther)
{
    std::vector<Row> rows = MazeAndRunRows();
    for (auto&& more : {RestaurantRows(), DefenceRows(), std::vector<Row>{{DebugEvent(3), ""}}})
        rows.insert(rows.end(), more.begin(), more.end());
    std::set<const catalogue::MessageForm*> shown;
    for (const Row& row : rows)
        shown.insert(row.check.form);

    for (const catalogue::MessageFamily& family : catalogue::MessageCatalogue())
        for (const catalogue::MessageType& type : family.types)
            for (const catalogue::MessageForm& form : type.forms)
                EXPECT_TRUE(shown.contains(&form))
                    << "No row shows " << type.name << " as sent by " << form.sender;
}

TEST(LogTable, WritesEachKindOfValueAsTheServerReadsIt)
{
    KeystrokeList keystrokes;
    keystrokes.AddKeystroke("a", 0.5);
    const std::pair<LogValue, const char*> rows[] = {
        {1.0F, "1"},
        {-0.0F, "0"},
        {123.45678F, "123.4568"},
        {0.0001F, "0.0001"},
        {0.00001F, "1E-05"},
        {9999999.0F, "9999999"},
        {12345678.0F, "1.234568E+07"},
        {-1.17549435e-38F, "-1.175494E-38"},
        {std::nanf(""), "null"},
        {-INFINITY, "null"},
        {-2147483647, "-2147483647"},
        {{}, "null"},
        {"caf\u00e9 \"\\/\b\t\n\f\r\x01\x7f~", R"("caf \"\\/\b\t\n\f\r~")"},
        {std::string("a\0b", 3), R"("ab")"},
        {Vec3(-0.04, 0.25, 1234.56), R"-("(0.0, 0.3, 1234.6)")-"},
        {LogList{true, 2, LogTable()}, "[true, 2, {}]"},
        {keystrokes.GetJSONRepresentation(), R"([{"keystroke":"a", "time":0.5}])"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ((LogTable{{"k", value}}.ToJson()), fmt::format(R"({{"k":{}}})", text));
}

TEST_F(Messages, TheLevelKeysFollowEachGamesRule)
{
    auto& info = phone.Service<GameInfo>();
    info.CompletedGameCount = 2;
    phone.Run(3s);

    info.switchGame(GameInfo::GAME_PX);
    EXPECT_THAT(
        LevelEvent_Pause(Level).JSON_Encode(),
        EndsWith(R"("gameTime":9, "levelTime":3, "levelID":7, "levelName":"Gates", "levelInstanceID":2, )"
                 R"("gameplayTime":8})"));
    EXPECT_EQ(GameEvent_DisplayedRedX(9).addLevelParams(8, 0, "0").Value<int>("levelID"), 0);

    info.switchGame(GameInfo::GAME_DF);
    EXPECT_THAT(
        LevelEvent_Pause(Level).JSON_Encode(),
        EndsWith(R"("gameTime":9, "levelTime":8, "levelID":7, "levelName":"Gates", "levelInstanceID":6, )"
                 R"("gameplayTime":5})"));
    EXPECT_THAT(
        GameEvent_DisplayedRedX(9).addLevelParams(8, 0, "0").JSON_Encode(),
        EndsWith(R"("levelTime":8, "levelID":1, "levelName":"0", "levelInstanceID":2, "gameplayTime":3})"));
    EXPECT_THAT(InfoEvent_LevelInfo(7, "Gates", {}).JSON_Encode(),
                EndsWith(R"("attempts":1, "levelID":7, "levelName":"Gates", "objectiveTypeInfo":[]})"));
}

TEST_F(Messages, TheLocationTrackerSendsEachObjectsLatestPlaceOnce)
{
    struct Gates final : Component, LevelValuesSource {
        LevelValues CurrentLevelValues() const override { return Level; }
    };
    ASSERT_TRUE(OpenSession());
    auto& tracker = Scene::Current().Add("LevelController").Add<Gates>().Object().Add<LocationLogTracker>();
    phone.Step();

    tracker.UpdateLocation(12, Fast);
    tracker.UpdateLocation(15, Fast);
    tracker.UpdateLocation(12, Here);
    tracker.SendLog();
    tracker.SendLog();

    const auto sent = phone.Messages("LevelEvent_ObjectLocations");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]["objectLocationBatch"].dump(),
              R"-([{"12":"(1.0, -2.5, 0.0)","15":"(30.0, 4.0, 0.0)"}])-");
    EXPECT_EQ(sent[0]["levelName"], "Gates");
}

} // namespace
} // namespace zelmo
