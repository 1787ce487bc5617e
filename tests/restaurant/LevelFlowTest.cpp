/*
 * Plays levels from their opening to the panel that closes them, and checks what the player sees,
 * what is reported and what carries over to the next level. Most tests shorten a level with
 * EndLevelIn, which waits for play to begin and then sets the timer. The longer ones leave a
 * simulated player or random taps to play all four levels, at a coarser frame time. The order of
 * steps matters in several tests, because the opening screen and the closing panel ignore a tap
 * that comes too early.
 */
#include "core/save/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "restaurant/LevelManager.h"
#include "restaurant/Restaurant.h"
#include "restaurant/floor/Station.h"
#include "restaurant/hud/ServiceMeter.h"
#include "restaurant/hud/Timer.h"
#include "server/UserAuthenticator.h"

namespace zelmo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A place on the screen to tap when only the tap itself counts, as on the screens that open and
// close a level.
constexpr Vec2 Corner{20, 20};
/// Whole levels are played at a lower frame rate, to keep them quick.
constexpr double LongFrame = 1.0 / 20;

// Names the stations under the given object that are Ready, in the order in which the search finds
// them. The callers compare that order as well.
std::vector<std::string> OpenStations(const SceneObject& stations)
{
    std::vector<std::string> names;
    for (const Station* station : stations.GetAllInChildren<Station>())
        if (station->IsInState(Station::States::Ready))
            names.push_back(station->Object().name);
    return names;
}

// The timer is set only after play has begun. The later levels open with a screen that waits for a
// tap, so the player has to make moves here; letting time pass would not be enough.
void EndLevelIn(Restaurant& restaurant, float seconds)
{
    while (restaurant.State("GameController") != "play")
        restaurant.player.Move();
    restaurant.Get<Timer>("UI/Timer").SetCurrentTime(seconds);
}

// Plays a whole level with a player of the given skill and returns the average stars on the
// service meter. A level that is not finished fails the test, but the average is still returned.
float StarsEarned(int level, RestaurantPlayer::Skill skill)
{
    Restaurant restaurant(level);
    restaurant.frameSeconds = LongFrame;
    EXPECT_TRUE(RestaurantPlayer(restaurant, skill).PlayLevel());
    return restaurant.Controller().getServiceMeter().AverageStars();
}

TEST(LevelStart, TheFirstLevelStartsAtOnceWithFourEmotions)
{
    Restaurant restaurant;
    // A single frame is enough, because level 1 has no new station to announce.
    restaurant.Step();

    EXPECT_EQ(restaurant.State("GameController"), "play");
    EXPECT_FALSE(restaurant.Shows("StationReveal"));
    EXPECT_THAT(OpenStations(restaurant.Object("Stations")),
                ElementsAre("All", "Happy", "Sad", "Angry", "Surprised"));
    EXPECT_EQ(restaurant.State("Seats/1"), "closed");
    EXPECT_TRUE(Audio::IsAudible("restaurant/music_level"));
}

TEST(LevelStart, LaterLevelsAnnounceTheirNewStationAndWaitForATap)
{
    // Each of these levels announces one station.
    for (const auto& [level, station] : {std::pair{2, "Fearful"}, {3, "Disgusted"}, {4, "Contemptuous"}}) {
        Restaurant restaurant(level);
        EXPECT_THAT(OpenStations(restaurant.Object("StationRevealStations")), ElementsAre(station));

        // The tap after half a second must be ignored. The one two seconds later must open the
        // level, and only that one may be reported, which is why a single message is expected at
        // the end.
        restaurant.Run(500ms);
        restaurant.TapAt(Corner);
        restaurant.Run(2s);
        EXPECT_TRUE(restaurant.Shows("StationReveal/TapToContinue")) << "the first tap came too early";
        EXPECT_THAT(restaurant.Controller().Customers(), IsEmpty());

        restaurant.TapAt(Corner);
        restaurant.Step();
        EXPECT_EQ(restaurant.State("GameController"), "play");
        EXPECT_FALSE(restaurant.Shows("StationReveal"));
        EXPECT_THAT(restaurant.Messages("GameEvent_LevelEndScreenTouched"), SizeIs(1));
    }
}

TEST(LevelTimer, ShowsMinutesAndWholeSeconds)
{
    Restaurant restaurant;
    // Fractions are cut off, not rounded: 59.99 shows 0:59 and 0.5 shows 0:00. A time below zero
    // shows as 0:00 and never with a minus sign.
    for (const auto& [seconds, shown] :
         {std::pair{65.3F, "1:05"}, {59.99F, "0:59"}, {0.5F, "0:00"}, {-70.F, "0:00"}}) {
        restaurant.Get<Timer>("UI/Timer").SetCurrentTime(seconds);
        EXPECT_EQ(restaurant.Label("UI/Timer/Text"), shown);
    }
}

TEST(LevelEnd, TimeUpStopsTheRoomAndThenReportsTheLevel)
{
    Restaurant restaurant;
    // One customer is served and a second is left waiting, so that the room still holds someone
    // whose patience could drain after time is up.
    Customer& served = restaurant.NextCustomer();
    restaurant.Fetch(served);
    restaurant.SendWaiterTo(served.Object());
    Customer& waiting = restaurant.NextCustomer();
    // A little over five and a half seconds are left, for which five ticks are expected below.
    EndLevelIn(restaurant, 5.51F);

    restaurant.WaitFor([&] { return restaurant.State("GameController") == "finish"; });
    const float timeUp = Time::Real();
    const float patience = waiting.Meter().getValue();
    EXPECT_EQ(Audio::PlayCount("restaurant/TimerTick"), 5);
    EXPECT_TRUE(restaurant.Shows("GameController/TimeUpText"));
    // This tap comes after time is up. It must not count as touching a customer: the two
    // CustomerTouched messages expected below are from taking the order and from serving it.
    restaurant.player.Tap(waiting.Object());

    restaurant.WaitFor([&] { return restaurant.Shows("LevelComplete"); });
    // The time-up text stays for 3.5 seconds of real time before the panel opens, and the patience
    // of the waiting customer must hold still meanwhile.
    EXPECT_NEAR(Time::Real() - timeUp, 3.5, 0.05);
    EXPECT_NEAR(waiting.Meter().getValue(), patience, 0.02);
    EXPECT_TRUE(Audio::IsAudible("restaurant/music_end_level"));
    EXPECT_EQ(restaurant.Label("LevelComplete/Title"), "Level 1 of 4 completed");
    EXPECT_THAT(restaurant.Messages("CustomerEvent_CustomerTouched"), SizeIs(2));

    const json end = restaurant.Messages("LevelEvent_LevelEnd").at(0);
    EXPECT_EQ(end["levelOutcome"], "synopsis");
    EXPECT_EQ(end["gamePoints"], 100);
    EXPECT_EQ(end["totalCustomersServed"], 2) << "it counts arrivals";
    // Fetching takes three taps (customer, station, dish) and serving a fourth. The fifth is the
    // one made after time was up, so it still counts as a click.
    EXPECT_EQ(end["totalClicks"], 5);
    EXPECT_EQ(end["totalMisclicks"], 0);
    EXPECT_THAT(end["emotionStats"], SizeIs(7));
    // The statistics of an emotion travel as one string and not as an object, so the spacing must
    // match too, down to the blank at the end.
    EXPECT_EQ(end["emotionStats"]["Sad"],
              "{ averageTimeToServeCustomer : NaN, averageTimeToSelectDrink : NaN} ");
}

TEST(LevelEnd, ThePanelTakesATapOnlyAfterCountingItsStars)
{
    Restaurant restaurant;
    Customer& customer = restaurant.NextCustomer();
    restaurant.Fetch(customer);
    restaurant.SendWaiterTo(customer.Object());
    EndLevelIn(restaurant, 6);
    restaurant.WaitFor([&] { return restaurant.Shows("LevelComplete"); });

    // Two seconds in, the panel is still counting stars, and a tap must not close it. Leaving
    // works only after that.
    restaurant.Run(2s);
    restaurant.TapAt(Corner);
    ASSERT_TRUE(restaurant.Shows("LevelComplete"));
    ASSERT_TRUE(restaurant.player.LeaveLevel());

    EXPECT_EQ(restaurant.Controller().CurrentLevel().name, "2");
    EXPECT_EQ(Time::Scale(), 1);
    // Used here mainly to get level 2 past its opening screen and into play, since customers come
    // only then.
    EndLevelIn(restaurant, 10);
    // Ids start at 0, so the customers of level 1 had 0 and 1, and the first one of level 2 gets
    // 2.
    EXPECT_EQ(restaurant.NextCustomer().CustomerID(), 2) << "ids run on from level to level";
}

TEST(LevelEnd, TheLastLevelCompletesTheGameAndSavesThatForUsersOnly)
{
    // Guest or not, the running game notes that it was completed. Only the saved data differs: it
    // is marked for a user and left unmarked for a guest.
    for (const bool isGuest : {true, false}) {
        Restaurant restaurant(4);
        restaurant.Service<UserAuthenticator>().UnregisteredSession = isGuest;
        EndLevelIn(restaurant, 1);
        // The level is left only if it was played to its end, since the second call is skipped
        // when the first one fails.
        ASSERT_TRUE(restaurant.player.PlayLevel() && restaurant.player.LeaveLevel());

        EXPECT_EQ(SceneLoader::CurrentName(), "RotateToVertical");
        EXPECT_TRUE(restaurant.Service<GameInfo>().CompletedGameTY);
        EXPECT_EQ(restaurant.Service<GameInfo>().CompletedGameCount, 1);
        EXPECT_EQ(restaurant.Service<GameDataManager>().Data().completedGameTY, !isGuest);
        // After the last level the current level goes back to the first.
        EXPECT_EQ(restaurant.Service<LevelManager>().getCurrentLevel()->name, "1");
        EXPECT_TRUE(restaurant.UntilScene("Landing"));
    }
}

TEST(Play, AGoodPlayerEarnsClearlyMoreStarsThanACarelessOne)
{
    for (int level = 1; level <= 4; ++level) {
        const float good = StarsEarned(level, RestaurantPlayer::Skill::Good);
        const float careless = StarsEarned(level, RestaurantPlayer::Skill::Careless);
        EXPECT_GT(good, 4.5F) << "level " << level;
        // Among only four emotions, a guess is often right.
        EXPECT_GT(good - careless, level == 1 ? 0.5F : 1.5F) << "level " << level;
    }
}

TEST(Play, RandomTappingNeverLeavesTheWaiterStuck)
{
    for (int level = 1; level <= 4; ++level) {
        // The app and the taps are both seeded with the level number, so a failure can be
        // repeated.
        Restaurant restaurant(level, {.seed = std::uint64_t(level)});
        restaurant.frameSeconds = LongFrame;
        RandomStream taps(level);
        // The last moment at which the waiter was seen not walking. He counts as stuck when he has
        // been walking for six seconds of game time without a break.
        float lastStill = Time::Now();
        while (!restaurant.Shows("LevelComplete")) {
            // The two random values are scaled by the size of the screen, so the taps spread over
            // all of it, buttons and empty floor alike.
            restaurant.TapAt(Vec2(taps.Value(), taps.Value()) * Screen::Size());
            if (restaurant.State("Waiter") != "walking")
                lastStill = Time::Now();
            ASSERT_LT(Time::Now() - lastStill, 6) << "level " << level;
        }
        // Without this, a room in which the taps achieved nothing would pass as well.
        EXPECT_GT(restaurant.Controller().getServiceMeter().NumServed(), 0);
    }
}

TEST(Play, TheBackKeyChangesNothingForTheGameHasNoPause)
{
    // Plays the same five seconds with or without the back key and returns the types of the
    // messages sent. The run without the key takes a step in its place. Equal lists then show that
    // the key left no trace in what is reported.
    const auto play = [](bool pressBack) {
        Restaurant restaurant;
        restaurant.Run(2s);
        const std::string scene = SceneLoader::CurrentName();
        pressBack ? restaurant.Back() : restaurant.Step();
        EXPECT_EQ(Time::Scale(), 1);
        restaurant.Run(3s);
        EXPECT_EQ(restaurant.State("GameController"), "play");
        EXPECT_EQ(SceneLoader::CurrentName(), scene);
        std::vector<std::string> types;
        for (const json& message : restaurant.Messages())
            types.push_back(message["eventType"]);
        return types;
    };
    EXPECT_EQ(play(true), play(false));
}

TEST(Play, NoTapReachesTwoThings)
{
    Restaurant restaurant(4);
    EndLevelIn(restaurant, 100);
    Customer& customer = restaurant.NextCustomer();
    restaurant.Fetch(customer);
    restaurant.SendWaiterTo(customer.Object());
    restaurant.Run(1s);
    // The stations are told to cook directly, without the waiter, so that a dish stands at each of
    // them at the same time.
    for (Station* station : restaurant.Object("Stations").GetAllInChildren<Station>())
        station->makeDish();
    // A dish takes about two seconds to cook, so all of them are done by now.
    restaurant.Run(2500ms);

    const auto colliders = Scene::FindAll<Collider2D>();
    // The nine dishes are the eight just made and the one already brought to the customer. The
    // check stops the test if the room is not this full, because the scan below would then prove
    // too little.
    ASSERT_THAT(colliders, SizeIs(8 + 1 + 9 + 2)) << "stations, sink, dishes and customers";
    // Scans the view on a grid of roughly 256 by 240 points and stops at the first point that lies
    // in more than one collider.
    for (float x = -6.4F; x < 6.4F; x += 0.05F)
        for (float y = -3.595F; y < 3.6F; y += 0.03F) {
            const auto isHit = [&](const Collider2D* collider) { return collider->Contains({x, y}); };
            ASSERT_LE(std::ranges::count_if(colliders, isHit), 1) << x << ", " << y;
        }
}

} // namespace
} // namespace zelmo
