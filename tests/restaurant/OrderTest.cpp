/*
 * Follows single orders through the room: taking the order, choosing a station, carrying the dish,
 * the meal, and the plate's way to the sink. The steps are taps made through the Restaurant
 * helper, and the results are read from the state of customer, waiter and seat, from the labels
 * and from the messages sent. Patience drains all the while, so a test that measures points reads
 * the meter close to the event it is about. A customer is destroyed on leaving, so tests that
 * outlast the visit hold a Ref, which then turns empty.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "restaurant/Restaurant.h"
#include "restaurant/floor/Waypoint.h"
#include "restaurant/scenes/FloorPlan.h"

namespace zelmo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::SizeIs;

// Things happen on whole frames, so a measured time can be off by one frame. The extra millisecond
// allows for rounding.
constexpr double OneFrame = 1.0 / 60 + 1e-3;

/// Sad is given no credit for Happy, and Happy for none of the others.
Emotion WrongFor(const Customer& customer)
{
    return customer.getCurrentEmotion() == Emotion::Happy ? Emotion::Sad : Emotion::Happy;
}

/// Serves the first customer from the menu to the sink.
void ServeOneOrder(Restaurant& restaurant)
{
    // A Ref and not a plain reference, because the customer leaves during this function and the
    // wait below asks whether that has happened.
    const Ref<Customer> customer = restaurant.NextCustomer();
    Dish& dish = restaurant.Fetch(*customer);
    restaurant.Run(1s);
    restaurant.SendWaiterTo(customer->Object());
    // The plate cannot be taken while someone eats from it, so the customer has to be gone before
    // the pick-up.
    restaurant.WaitFor([&] { return !customer; });
    restaurant.PickUp(dish);
    restaurant.SendWaiterTo(restaurant.Object("Sink"));
}

TEST(Order, ReachesTheServerAsItsExactSequence)
{
    Restaurant restaurant;
    ServeOneOrder(restaurant);

    std::vector<std::string> types;
    // Other customers arrive during the order, and their messages have to be left out. The first
    // customer has the id 0, and a message without an id reads as 0 too, so the touches and the
    // station messages stay in.
    for (const json& message : restaurant.Messages())
        if (message.value("customerID", 0) == 0 && message["eventType"] != "GameEvent_Startup")
            types.push_back(message["eventType"]);

    // Every GameEvent_Touch begins what one tap set off. There are six: customer, station, dish,
    // customer again, empty dish, sink.
    EXPECT_THAT(types, ElementsAre("LevelEvent_StartLevel", "CustomerEvent_CustomerArrives", //
                                   "GameEvent_Touch", "CustomerEvent_CustomerTouched",
                                   "CustomerEvent_CustomerEmotionDisplayed", //
                                   "GameEvent_Touch", "LevelEvent_EmotionChosen",
                                   "CustomerEvent_CustomerDishSelected", "LevelEvent_MakeDishBegin",
                                   "LevelEvent_MakeDishEnd",                         //
                                   "GameEvent_Touch", "LevelEvent_PickedUpFullDish", //
                                   "GameEvent_Touch", "CustomerEvent_CustomerTouched",
                                   "CustomerEvent_CustomerServed",
                                   "CustomerEvent_CustomerScored",                    //
                                   "GameEvent_Touch", "LevelEvent_PickedUpEmptyDish", //
                                   "GameEvent_Touch", "LevelEvent_SinkTouched", "LevelEvent_WashedDishes"));
    EXPECT_EQ(restaurant.Label("UI/ServiceMeter/NumServedText"), "1 served");
}

TEST(Order, MessagesDescribeTheCustomerTheDishAndTheirTimes)
{
    Restaurant restaurant;
    const Customer& customer = restaurant.NextCustomer();
    // The values are copied before the order is served, because the customer no longer exists
    // afterwards. ServeOneOrder then picks this same customer, who is still reading the menu.
    const std::string face = customer.Object().name;
    const std::string emotion(EmotionName(customer.getCurrentEmotion()));
    const int intensity = customer.getCurrentIntensity();
    const std::string position = fmt::format("({:.1f}, 2.3)", customer.Object().Position().x);
    ServeOneOrder(restaurant);

    // The earliest message of a type belongs to the first customer. A type that was never sent
    // makes at(0) throw, which fails the test.
    const auto first = [&](const std::string& type) { return restaurant.Messages(type).at(0); };
    const auto timeOf = [&](const std::string& type) { return first(type)["levelTime"].get<double>(); };
    const json arrival = first("CustomerEvent_CustomerArrives");
    EXPECT_EQ(arrival["customerName"], face);
    EXPECT_EQ(arrival["customerEmotion"], emotion);
    EXPECT_EQ(arrival["customerIntensity"], intensity);
    EXPECT_EQ(arrival["customerPosition"], position);
    EXPECT_EQ(arrival["customerSatisfaction"], 25);
    // Nobody else was in the room yet when the first customer arrived.
    EXPECT_EQ(arrival["otherCustomerSatisfaction"], json::object());
    EXPECT_EQ(arrival["levelName"], "1");
    EXPECT_EQ(arrival["levelID"], 1);

    EXPECT_EQ(first("LevelEvent_EmotionChosen")["chosenEmotion"], emotion);
    EXPECT_EQ(first("LevelEvent_MakeDishBegin")["dishEmotion"], emotion);
    EXPECT_EQ(first("LevelEvent_WashedDishes")["dishesWashed"], json({{"0", 0}}));
    // Cooking takes 1.95 seconds, and the score follows five seconds after serving.
    EXPECT_NEAR(timeOf("LevelEvent_MakeDishEnd") - timeOf("LevelEvent_MakeDishBegin"), 1.95, OneFrame);
    EXPECT_NEAR(timeOf("CustomerEvent_CustomerScored") - timeOf("CustomerEvent_CustomerServed"), 5,
                2 * OneFrame);

    // Three bonuses came in and 3 s were forgiven; nothing drains during the meal.
    const json scored = first("CustomerEvent_CustomerScored");
    const double waited = timeOf("CustomerEvent_CustomerServed") - timeOf("CustomerEvent_CustomerArrives");
    // Patience starts at 25 and drains by one point a second until the dish is served. After a
    // wait of 10 seconds, for example, 45.5 - 10 = 35.5 should be left.
    EXPECT_NEAR(scored["customerSatisfaction"].get<double>(), 25 + 5 + 10 + 2.5 + 3 - waited, 0.1);
    // The first customer has left by now, so index 0 is somebody who came later.
    const std::string otherSeat = restaurant.Controller().Customers().at(0)->getSeat().Object().name;
    EXPECT_TRUE(scored["otherCustomerSatisfaction"].contains(otherSeat));
}

TEST(Order, TheChoiceEarnsWhatItsScoreClassIsWorth)
{
    struct Row {
        int scoreClass;
        float points;
        std::string feedback;
    };
    // Five points make one star: -15 shows as -3 and 2.5 as +0.5. Class 4 changes nothing and
    // shows no feedback.
    const Row rows[] = {
        {0, -15, "Not quite -3"}, {1, 2.5F, "OK +0.5"}, {2, 5, "Good +1"}, {3, 10, "Great! +2"}, {4, 0, ""}};
    for (const Row& row : rows) {
        Restaurant restaurant;
        Customer& customer = restaurant.NextCustomer();
        // The row is what the customer feels and the column is what the player chooses.
        // Overwriting the entry for Sad lets the same station produce each class in turn, whatever
        // the customer happens to feel.
        restaurant.Controller().emotionScores[int(customer.getCurrentEmotion())][int(Emotion::Sad)] =
            row.scoreClass;
        restaurant.TakeOrder(customer);
        // Read just before the tap, so that the patience lost on the way to the table stays out of
        // the difference.
        const float before = customer.Meter().getValue();

        restaurant.player.TapStation(Emotion::Sad);

        EXPECT_NEAR(customer.Meter().getValue() - before, row.points, 1e-3) << row.scoreClass;
        EXPECT_EQ(restaurant.Feedback(), row.feedback);
        EXPECT_TRUE(customer.IsInState(Customer::States::Wait));
    }
}

TEST(Order, AnotherCustomersDishIsEatenWithoutThanksEvenWhenTheOwnWasWashed)
{
    Restaurant restaurant;
    Customer& first = restaurant.NextCustomer();
    const Emotion other = WrongFor(first);
    restaurant.Fetch(first);
    // Washes the dish made for the first customer, so that none of their own is left to be
    // brought.
    restaurant.SendWaiterTo(restaurant.Object("Sink"));
    // A second order is needed to get another dish cooked. Its emotion is one that earns nothing
    // with the first customer.
    restaurant.TakeOrder(restaurant.NextCustomer());
    restaurant.PickUp(restaurant.Cook(other));
    const float before = first.Meter().getValue();

    restaurant.SendWaiterTo(first.Object());

    EXPECT_TRUE(first.IsInState(Customer::States::Eat));
    EXPECT_EQ(restaurant.Feedback(), "Not mine! +0");
    // The wrong dish brings no points, so only the patience lost on the way shows.
    EXPECT_LT(first.Meter().getValue(), before);
}

TEST(Order, TheAnyMoodStationClosesAfterItsUses)
{
    Restaurant restaurant;
    // The station has three uses, and its counter must fall from 2 to 0. Each use is a complete
    // order, as the waiter has to bring the dish away before the next one.
    for (const char* left : {"2", "1", "0"}) {
        Customer& customer = restaurant.NextCustomer();
        restaurant.TakeOrder(customer);
        restaurant.PickUp(restaurant.Cook(Emotion::MAX));
        restaurant.SendWaiterTo(customer.Object());
        EXPECT_EQ(restaurant.Feedback(), "Thanks! +0.5");
        EXPECT_EQ(restaurant.Label("Stations/All/Counter/Text"), left);
    }

    restaurant.TakeOrder(restaurant.NextCustomer());
    // Neither tap may count: this station is used up, and the one for Fearful is not open in level
    // 1. The waiter goes on choosing, and the number of choices stays at three.
    restaurant.player.TapStation(Emotion::MAX);
    restaurant.player.TapStation(Emotion::Fearful);

    EXPECT_EQ(restaurant.State("Waiter"), "choosing");
    const auto choices = restaurant.Messages("LevelEvent_EmotionChosen");
    ASSERT_THAT(choices, SizeIs(3));
    EXPECT_EQ(choices[0]["chosenEmotion"], "Any");
}

TEST(Order, TheCloseUpAndThePromptShowOnlyWhileTheCustomerOrders)
{
    Restaurant restaurant;
    // The board exists all the time and is moved in and out of the view, so what counts is whether
    // its bounds overlap what the camera sees.
    const auto promptShows = [&] {
        return restaurant.Get<Renderer>("UI/PickEmotionDisplay/Board")
            .Bounds()
            .Overlaps(Camera::Main()->View());
    };
    // The second choice is made while the prompt is still coming down.
    for (const auto thinking : {1000ms, 100ms}) {
        Customer& customer = restaurant.NextCustomer();
        // Remembered so that the end of the close-up can be checked to put the customer back on
        // exactly the same spot.
        const Vec3 seated = customer.Object().Position();
        restaurant.TakeOrder(customer);
        restaurant.Run(thinking);
        EXPECT_EQ(customer.Object().Scale(), Vec3(2.1F, 2.1F, 1));
        EXPECT_TRUE(promptShows());

        restaurant.Cook(customer.getCurrentEmotion());
        EXPECT_EQ(customer.Object().Scale(), Vec3(1));
        EXPECT_EQ(customer.Object().Position(), seated);
        EXPECT_FALSE(promptShows());
    }
}

TEST(Order, TheCloseUpCoversNeitherTheTopBarNorAnotherCustomersPatience)
{
    Restaurant restaurant(3);
    // Level 3 opens with the announcement of its new station, which ignores a tap that comes too
    // soon.
    restaurant.Run(3s);
    restaurant.TapAt({20, 20});
    const auto boundsUnder = [](const SceneObject& object) {
        std::vector<Rect> bounds;
        for (const Renderer* renderer : object.GetAllInChildren<Renderer>())
            bounds.push_back(renderer->Bounds());
        return bounds;
    };
    std::vector<Rect> topBar;
    for (const auto* path : {"UI/LevelDisplay", "UI/ServiceMeter", "UI/Timer"})
        std::ranges::copy(boundsUnder(restaurant.Object(path)), std::back_inserter(topBar));

    // Repeats until a customer has ordered from each seat, because the close-up lies elsewhere for
    // each of them.
    std::set<int> seats;
    while (std::ssize(seats) < tepanyo::plan::SeatCount) {
        Customer& customer = restaurant.NextCustomer();
        restaurant.TakeOrder(customer);
        restaurant.Run(1s);
        // What the close-up puts on the screen: the customer, the shadow and the board of the
        // prompt.
        const std::array shown{customer.Object().Get<Renderer>()->Bounds(),
                               customer.Object().Find<Renderer>("Shadow")->Bounds(),
                               restaurant.Get<Renderer>("UI/PickEmotionDisplay/Board").Bounds()};
        // Built anew for each order, since the other customers and their meters change. The meter
        // of the one who orders is left out, as it may be covered.
        std::vector<Rect> uncovered = topBar;
        for (const Customer* other : restaurant.Controller().Customers())
            if (other != &customer)
                std::ranges::copy(boundsUnder(*other->Object().Find("Meter")), std::back_inserter(uncovered));

        for (const Rect& readable : uncovered)
            for (const Rect& cover : shown)
                EXPECT_FALSE(cover.Overlaps(readable)) << "seat " << customer.getSeat().Number();
        seats.insert(customer.getSeat().Number());
        // Its plate stays on the counter, so that the next customer sits elsewhere.
        restaurant.PickUp(restaurant.Cook(customer.getCurrentEmotion()));
        // Serving lets this customer eat and leave, which makes room for further arrivals.
        restaurant.SendWaiterTo(customer.Object());
    }
}

TEST(Order, ASeatIsOfferedAgainAQuarterSecondAfterItsDishIsCleared)
{
    Restaurant restaurant;
    const Ref<Customer> customer = restaurant.NextCustomer();
    // The seat outlives its customer, so a plain reference will do here, while the customer needs
    // a Ref.
    const Seat& seat = customer->getSeat();
    Dish& dish = restaurant.Fetch(*customer);
    restaurant.SendWaiterTo(customer->Object());
    restaurant.SendWaiterTo(dish.Object());
    EXPECT_FALSE(restaurant.TheWaiter().isHoldingDish()) << "a dish that is being eaten stays";

    restaurant.WaitFor([&] { return !customer; });
    restaurant.Run(1s);
    // The customer has been gone for a second, but the plate still keeps the seat occupied.
    EXPECT_TRUE(seat.IsInState(Seat::States::Occupied));

    restaurant.PickUp(dish);
    // The two checks, 150 and 300 milliseconds after the pick-up, enclose the quarter of a second.
    restaurant.Run(150ms);
    EXPECT_FALSE(seat.isAvailable());
    restaurant.Run(150ms);
    EXPECT_TRUE(seat.isAvailable());

    restaurant.SendWaiterTo(dish.Object());
    EXPECT_THAT(restaurant.Messages("LevelEvent_PickedUpEmptyDish"), SizeIs(1)) << "it is carried already";
}

TEST(Leaving, ACustomerWhoGivesUpWhileOrderingFailsOnceAndFreesTheWaiter)
{
    Restaurant restaurant;
    const Ref<Customer> customer = restaurant.NextCustomer();
    restaurant.TakeOrder(*customer);
    // The usual limit of 15 seconds is too short here: patience starts at 25, gains a little when
    // the order is taken and drains by about one point a second.
    restaurant.WaitFor([&] { return !customer; }, 40s);

    EXPECT_EQ(restaurant.State("Waiter"), "standing");
    const auto failures = restaurant.Messages("CustomerEvent_CustomerFailed");
    // Others may give up in the same time, so only the failures of customer 0 are counted. A
    // message without an id reads as -1 and is left out.
    EXPECT_EQ(
        std::ranges::count(failures, 0, [](const json& failure) { return failure.value("customerID", -1); }),
        1);
}

TEST(Leaving, AWrongChoiceCanBeTheLastStraw)
{
    Restaurant restaurant;
    Customer& customer = restaurant.NextCustomer();
    restaurant.TakeOrder(customer);
    // A wrong choice costs 15 points, more than the 8 left here, so it empties the meter at once.
    customer.Meter().setValue(8);

    restaurant.player.TapStation(WrongFor(customer));
    EXPECT_TRUE(customer.IsInState(Customer::States::Leave));

    restaurant.Run(5s);
    // Even after five seconds there is one failure only, and the dish that was ordered gets
    // finished although nobody waits for it.
    EXPECT_THAT(restaurant.Messages("CustomerEvent_CustomerFailed"), SizeIs(1));
    EXPECT_THAT(restaurant.Messages("LevelEvent_MakeDishEnd"), SizeIs(1));
}

TEST(Leaving, TheWaiterKeepsTheDishOfACustomerWhoLeftWhileHeWalked)
{
    Restaurant restaurant;
    Customer& customer = restaurant.NextCustomer();
    restaurant.Fetch(customer);
    // A plain tap and not SendWaiterTo, which would return only after the waiter had arrived. The
    // meter has to run out while he is still walking.
    restaurant.player.Tap(customer.Object());
    customer.Meter().setValue(0);

    restaurant.WaitForWaiter();

    EXPECT_TRUE(customer.IsInState(Customer::States::Leave));
    EXPECT_TRUE(restaurant.TheWaiter().isHoldingReadyDish());
    EXPECT_THAT(restaurant.Messages("CustomerEvent_CustomerServed"), SizeIs(0));
}

TEST(Waiter, FacesTheWayHeWalks)
{
    // The larger part of the direction decides, so (0.87, -0.5) is Right. When both parts are
    // equal, the horizontal one wins, as (1, 1) shows, and no direction at all gives Left.
    const std::pair<Vec2, Facing> legs[] = {
        {{0, 1}, Facing::Up},           {{0.87F, -0.5F}, Facing::Right}, {{-0.5F, -0.87F}, Facing::Down},
        {{-0.87F, 0.5F}, Facing::Left}, {{1, 1}, Facing::Right},         {{0, 0}, Facing::Left}};
    for (const auto& [direction, facing] : legs)
        EXPECT_EQ(FacingAlong(direction), facing) << direction.x << ", " << direction.y;
}

TEST(Waiter, StaysWhereHeIsWhenNoPathLeadsToHisTarget)
{
    Restaurant restaurant;
    // The waiter starts from this waypoint. Without its paths he can reach nothing, so the tap
    // must log an error and leave both him and the customer as they were.
    restaurant.Get<Waypoint>("Waypoints/Idle").paths.clear();
    Customer& customer = restaurant.NextCustomer();
    restaurant.log.ExpectError("knows no way");

    restaurant.player.Tap(customer.Object());

    EXPECT_EQ(restaurant.State("Waiter"), "standing");
    EXPECT_TRUE(customer.IsInState(Customer::States::Menu));
}

} // namespace
} // namespace zelmo
