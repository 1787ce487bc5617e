/*
 * The tests provoke the help popup by playing badly: ignoring customers, leaving dishes standing,
 * or tapping a station with full hands. The popup comes at the third mistake and leaves when the
 * player does the right thing. Each test checks the popup's state and text, and most also compare
 * the list of confusion messages sent, which shows repeated reports that the popup itself would
 * hide.
 */
#include "engine/draw/ArabicShaping.h"
#include "restaurant/Restaurant.h"

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> ReportedHelp(Restaurant& restaurant)
{
    std::vector<std::string> types;
    for (const auto& message : restaurant.Messages("LevelEvent_ConfusionPopup"))
        types.push_back(message["confusionType"]);
    return types;
}

void TapUselessly(Restaurant& restaurant, int times)
{
    for (int tap = 0; tap < times; ++tap)
        restaurant.player.TapStation(Emotion::Happy);
}

TEST(Help, IgnoredCustomersFailOnceAfter25SecondsAndTheThirdBringsIt)
{
    Restaurant restaurant;
    restaurant.WaitFor([&] { return restaurant.State("HelpPopup") == "Show"; }, 60s);
    // Gives the popup time to slide into place before its position is read.
    restaurant.Run(500ms);
    EXPECT_EQ(restaurant.Object("HelpPopup").Position(), Vec3(-1, -1.62F, 0));
    EXPECT_EQ(restaurant.Label("HelpPopup/HelpText"),
              "Don't ignore your customers!\nTap them to take their order.");

    const auto arrivals = restaurant.Messages("CustomerEvent_CustomerArrives");
    const auto failures = restaurant.Messages("CustomerEvent_CustomerFailed");
    ASSERT_EQ(failures.size(), 3U);
    // Customers are numbered from 0, and each failure reports how many had left before it, so both
    // values equal the index.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(failures[index]["customerID"], index);
        EXPECT_EQ(failures[index]["customersLeftThisLevel"], index);
        EXPECT_NEAR(failures[index]["levelTime"].get<double>() - arrivals[index]["levelTime"].get<double>(),
                    25, 0.05);
    }

    restaurant.TakeOrder(restaurant.NextCustomer());
    // Long enough for another customer to run out of patience, yet the message list must still
    // hold a single report.
    restaurant.Run(45s);
    EXPECT_EQ(restaurant.State("HelpPopup"), "Hide");
    EXPECT_THAT(ReportedHelp(restaurant), ElementsAre("IGNORING_CUSTOMERS"));
}

TEST(Help, TheThirdDishLeftStandingBringsItAndAPickUpEndsIt)
{
    Restaurant restaurant;
    Dish* dish = nullptr;
    for (const Emotion emotion : {Emotion::Happy, Emotion::Sad, Emotion::Angry}) {
        // Checked before each dish, so the popup is known to stay away after the first and the
        // second.
        EXPECT_EQ(restaurant.State("HelpPopup"), "Hide");
        restaurant.TakeOrder(restaurant.NextCustomer());
        dish = &restaurant.Cook(emotion);
    }
    EXPECT_THAT(restaurant.Label("HelpPopup/HelpText"), HasSubstr("pick up"));

    restaurant.PickUp(*dish);
    EXPECT_EQ(restaurant.State("HelpPopup"), "Hide");
    EXPECT_THAT(ReportedHelp(restaurant), ElementsAre("NOT_PICKING_UP_FULL_DISHES"));
}

TEST(Help, TheThirdUselessTapWithADishBringsItAndGettingRidOfTheDishEndsIt)
{
    Restaurant restaurant;
    const Ref<Customer> customer = restaurant.NextCustomer();
    Dish& dish = restaurant.Fetch(*customer);
    TapUselessly(restaurant, 2);
    EXPECT_EQ(restaurant.State("HelpPopup"), "Hide");
    // The third tap brings the popup. The fourth is there to show that a further mistake is
    // reported again while it is up, which makes two reports for the full dish.
    TapUselessly(restaurant, 2);
    EXPECT_THAT(restaurant.Label("HelpPopup/HelpText"), HasSubstr("Serve it"));

    restaurant.SendWaiterTo(customer->Object());
    // The reference turns empty when the customer has gone; only then is the dish left behind to
    // be collected.
    restaurant.WaitFor([&] { return !customer; });
    restaurant.PickUp(dish);
    TapUselessly(restaurant, 3);
    EXPECT_THAT(restaurant.Label("HelpPopup/HelpText"), HasSubstr("empty dish"));

    // The sink takes the dish from the waiter, which removes the reason for the help.
    restaurant.SendWaiterTo(restaurant.Object("Sink"));
    EXPECT_EQ(restaurant.State("HelpPopup"), "Hide");
    EXPECT_THAT(ReportedHelp(restaurant), ElementsAre("HOLDING_FULL_DISH", "HOLDING_FULL_DISH",
                                                      "HOLDING_EMPTY_DISH", "HOLDING_EMPTY_DISH"));
}

TEST(Help, ArabicIsShapedOnceAndStillGoesAway)
{
    Restaurant restaurant(1, {.language = "Arabic"});
    restaurant.Fetch(restaurant.NextCustomer());
    TapUselessly(restaurant, 3);
    // Shaping text that is already shaped could change it again, so the label is compared with the
    // result of exactly one pass.
    EXPECT_EQ(restaurant.Label("HelpPopup/HelpText"), ShapeArabic("أنت تحمل طبقا.\nقدمه أو ضعه في الحوض!"));

    restaurant.SendWaiterTo(restaurant.Object("Sink"));
    EXPECT_EQ(restaurant.State("HelpPopup"), "Hide");
}

} // namespace
} // namespace zelmo
