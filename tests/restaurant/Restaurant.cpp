/*
 * Turns the steps of an order into taps followed by waits, so that a test can name a step and go
 * on when it is done. The small steps wait for one state of the waiter, a customer or a dish, and
 * the larger ones are built from them: Fetch runs TakeOrder, Cook and PickUp. All waits end in
 * WaitFor, which throws when its time runs out.
 */
#include "restaurant/Restaurant.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextRenderer.h"
#include "restaurant/LevelManager.h"
#include "restaurant/hud/BonusFeedback.h"
#include "restaurant/scenes/RestaurantScenes.h"

namespace zelmo {

namespace {

// The returned builder runs when the scene is built. It moves on to the wanted level first, two
// steps for level 3, because the game has to be built for the level that is then current.
Phone::Builder LevelNumber(int level)
{
    return [level](Scene& scene) {
        for (int skipped = 1; skipped < level; ++skipped)
            FindService<LevelManager>()->advanceLevel();
        tepanyo::BuildGame(scene);
    };
}

} // namespace

Restaurant::Restaurant(int level, AppOptions app)
    : AppPhone(LevelNumber(level), GameInfo::GAME_TY, std::move(app))
{
}

std::string Restaurant::Label(std::string_view path) const
{
    return Get<TextRenderer>(path).text;
}

std::string Restaurant::Feedback() const
{
    const auto shown = Scene::FindAll<BonusFeedback>();
    if (shown.empty())
        return "";
    // The feedback found last is taken as the latest one.
    const SceneObject& latest = shown.back()->Object();
    // The star meter is clipped to a share of five stars: 0.4 gives 2. The format g drops needless
    // zeros, so the text reads +2 or +0.5.
    return fmt::format("{} {}{:g}", latest.Find<TextRenderer>("FeedbackText")->text,
                       latest.Find<TextRenderer>("Satisfaction/PlusOrMinusText")->text,
                       5 * latest.Find<SpriteRenderer>("Satisfaction/StarMeter")->clipBoundary);
}

void Restaurant::WaitFor(const std::function<bool()>& condition, Duration limit)
{
    if (!Until(condition, limit))
        throw std::runtime_error("It did not happen in time; the waiter is " + State("Waiter"));
}

void Restaurant::WaitForWaiter()
{
    // Ends at once if the waiter never set out, for example because a tap was ignored.
    WaitFor([&] { return !TheWaiter().IsInState(Waiter::States::Walking); });
}

Customer& Restaurant::NextCustomer()
{
    const auto& customers = Controller().Customers();
    const auto readsMenu = [](const Ref<Customer>& customer) {
        return customer->IsInState(Customer::States::Menu);
    };
    // After this wait the search below surely finds somebody, since no frame passes between the
    // two.
    WaitFor([&] { return std::ranges::any_of(customers, readsMenu); });
    return **std::ranges::find_if(customers, readsMenu);
}

void Restaurant::TakeOrder(Customer& customer)
{
    player.Tap(customer.Object());
    WaitFor([&] { return customer.IsInState(Customer::States::Order); });
}

Dish& Restaurant::Cook(Emotion emotion)
{
    player.TapStation(emotion);
    WaitForWaiter();
    // The new dish is taken to be the last one found. It is looked up only after the waiter has
    // stopped, and it may still be cooking then.
    Dish& dish = *Scene::FindAll<Dish>().back();
    WaitFor([&] { return dish.IsInState(Dish::States::Ready); });
    return dish;
}

void Restaurant::SendWaiterTo(const SceneObject& object)
{
    player.Tap(object);
    WaitForWaiter();
}

void Restaurant::PickUp(Dish& dish)
{
    player.Tap(dish.Object());
    // A carried dish hangs below the waiter in the scene, so this holds only once he has really
    // taken it, not when he merely stops walking.
    WaitFor([&] { return dish.Object().IsWithin(TheWaiter().Object()); });
}

Dish& Restaurant::Fetch(Customer& customer)
{
    TakeOrder(customer);
    Dish& dish = Cook(customer.getCurrentEmotion());
    PickUp(dish);
    return dish;
}

} // namespace zelmo
