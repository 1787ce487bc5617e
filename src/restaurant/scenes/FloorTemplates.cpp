/*
 * Assembles the customers, dishes, chefs and stations of the floor from pictures, tap areas,
 * animators and behaviour. Customers come from a template, while a station is built at once and
 * carries the templates for its dish and its chef. The child names given here are the paths by
 * which other code finds the parts, so a renamed child must be renamed there too. Depths are
 * passed down and raised step by step, which keeps lettering in front of its board.
 */
#include "restaurant/scenes/FloorTemplates.h"

#include "engine/input/Collider2D.h"
#include "restaurant/animators/ChefAnimators.h"
#include "restaurant/animators/CustomerAnimator.h"
#include "restaurant/animators/PropAnimators.h"
#include "restaurant/floor/Chef.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Station.h"
#include "restaurant/scenes/FloorPlan.h"
#include "restaurant/scenes/Flourishes.h"

namespace zelmo::tepanyo {

namespace {

/// Just behind and just in front of the customer while it orders.
constexpr Depth OrderCardDepth{sorting::UI, Customer::OrderingDrawOrder - 1};
// The card and the meter are on different layers, so their orders compare only with things on the
// same layer.
constexpr Depth MeterDepth{sorting::Game, Customer::OrderingDrawOrder + 1};

void BuildCustomer(SceneObject& customer)
{
    // The renderer starts without a sprite. It must be on this object, because FadeIn fetches it
    // from there when it starts.
    AddPicture(customer, {}, depth::Customer);
    AddTapArea(customer, plan::CustomerArea);
    customer.Add<CustomerAnimator>();
    customer.Add<Customer>();
    customer.Add<FadeIn>();

    // The inverse scale cancels the customer's enlargement while it orders: at a scale of s the
    // card is drawn at s * 1 / s = 1. Its offset still grows with the customer.
    auto& card = AddChildAt(customer, "Shadow", plan::OrderCardOffset).SetScale(1 / Customer::OrderingScale);
    AddPicture(card, SignArt("order_card"), OrderCardDepth);

    auto& meter = AddChildAt(customer, "Meter", plan::MeterOffset);
    meter.Add<CustomerMeter>();
    AddBoard(meter, "plaque", PatiencePlaqueSize, MeterDepth);
    // The plaque takes MeterDepth, the empty stars one step more and the full stars two.
    AddStars(meter, {0, 0}, PatienceStarsWidth, MeterDepth + 1);
}

void BuildDish(SceneObject& dish)
{
    AddPicture(dish, {}, depth::Station);
    AddTapArea(dish, plan::DishArea);
    dish.Add<DishAnimator>();
    dish.Add<Dish>().actionOrientation = Facing::DownRight;
}

Template ChefTemplate(bool isVertical)
{
    // The flag is captured by value, because the template keeps the function after this call has
    // returned.
    const auto build = [isVertical](SceneObject& chef) {
        AddPicture(chef, {}, depth::Station);
        chef.Add<ChefAnimator>();
        chef.Add<Chef>().isVertical = isVertical;
        chef.Add<PopIn>();
    };
    return {isVertical ? "ChefVertical" : "Chef", build};
}

void AddUseCounter(SceneObject& station, Depth depth)
{
    auto& counter = AddChildAt(station, "Counter", plan::CounterOffset);
    AddPicture(counter, SignArt("badge"), depth);
    AddLettering(counter, "Text", {0.26F, White, Rect::Around({0, 0}, {0.34F, 0.36F})}, depth + 1);
}

} // namespace

Template CustomerTemplate()
{
    return {"Customer", BuildCustomer};
}

void AddCounter(Scene& scene)
{
    auto& counter = scene.Add("Counter").At(plan::CounterTop.x, plan::CounterTop.y);
    AddPicture(counter, RoomArt("counter"), depth::Counter);
}

void AddTapArea(SceneObject& object, const Rect& area)
{
    // The collider wants a size and a centre instead of two corners. The dish area from (-0.7,
    // -0.26) to (0.7, 0.42) becomes 1.4 by 0.68 around (0, 0.08).
    object.Add<Collider2D>().SetBox(area.Size(), area.Centre());
}

Station& AddStation(SceneObject& parent, Emotion emotion, Depth depth)
{
    auto& object = parent.AddChild(std::string(StationName(emotion)));
    AddPicture(object, StationArt(emotion), depth);
    AddTapArea(object, plan::StationArea);
    // An empty child that only marks a place, so it gets no picture.
    AddChildAt(object, "dishPosition", plan::DishOffset);
    AddLettering(object, "Text", {0.23F, Dark, Rect::Around(plan::LabelOffset, plan::LabelSize)}, depth + 1);
    // Only the any-mood station has a use counter. Its badge shares the label's depth, and its
    // number is one step further to the front.
    if (emotion == Emotion::MAX)
        AddUseCounter(object, depth + 1);

    object.Add<StationAnimator>();
    auto& station = object.Add<Station>();
    station.emotion = emotion;
    station.dishTemplate = {"Dish", BuildDish};
    // The two chefs take every other station.
    station.chefTemplate = ChefTemplate(static_cast<int>(emotion) % 2 == 1);
    return station;
}

} // namespace zelmo::tepanyo
