#include "support/players/RestaurantPlayer.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider2D.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Station.h"
#include "restaurant/floor/Waiter.h"

namespace zelmo {

namespace {

constexpr auto ReactionTime = 350ms;
constexpr auto ReadingTime = 1s;
constexpr float LongestLevelSeconds = 150;
constexpr Vec2 AnywhereOnScreen{20, 20};

template <class Thing>
Thing* FirstIn(StateName state)
{
    for (Thing* thing : Scene::FindAll<Thing>())
        if (thing->IsInState(state) && !thing->Object().Parent())
            return thing;
    return nullptr;
}

template <class Thing>
SceneObject* ObjectOf(Thing* thing)
{
    return thing ? &thing->Object() : nullptr;
}

/// The button that moves the tutorial on, if the panel has one.
Button* TutorialButton()
{
    for (Button* button : Scene::FindAll<Button>())
        for (const std::string_view name : {"Button", "Button_Next", "Button_Play"})
            if (button->Object().name == name)
                return button;
    return nullptr;
}

} // namespace

bool RestaurantPlayer::PlayGame()
{
    if (SceneLoader::CurrentName() == "Tutorial" && !PlayTutorial())
        return false;
    while (SceneLoader::CurrentName() == "Game")
        if (!PlayLevel() || !LeaveLevel())
            return false;
    return true;
}

bool RestaurantPlayer::PlayTutorial()
{
    constexpr int ButtonsToPress = 10;
    for (int pressed = 0; pressed < ButtonsToPress; ++pressed) {
        if (!phone.Until([] { return TutorialButton() != nullptr; }))
            return false;
        phone.TapAt(TutorialButton()->Box().ScreenBounds().Centre());
    }
    return phone.UntilScene("Game");
}

bool RestaurantPlayer::PlayLevel()
{
    const float start = Time::Real();
    while (!phone.Shows("LevelComplete") && Time::Real() - start < LongestLevelSeconds)
        Move();
    return phone.Shows("LevelComplete");
}

bool RestaurantPlayer::LeaveLevel()
{
    const Ref<SceneObject> panel = phone.Object("LevelComplete");
    if (!phone.Until([&] { return phone.Shows("LevelComplete/TapToContinue"); }))
        return false;
    phone.TapAt(AnywhereOnScreen);
    return !panel;
}

void RestaurantPlayer::Move()
{
    phone.Run(ReactionTime);
    const auto& waiter = phone.Get<Waiter>("Waiter");
    if (phone.Shows("StationReveal/TapToContinue"))
        phone.TapAt(AnywhereOnScreen);
    else if (!phone.Get<GameController>("GameController").IsInState(GameController::States::Play))
        return;
    else if (waiter.IsChoosing())
        ChooseDish(*waiter.ChoosingForCustomer());
    else if (const SceneObject* target = waiter.isBusy() ? nullptr : NextTarget())
        Tap(*target);
}

void RestaurantPlayer::ChooseDish(const Customer& customer)
{
    const int openStations = phone.Get<GameController>("GameController").CurrentLevel().numAvailableEmotions;
    const Emotion choice = skill == Skill::Good ? ReadFace(customer) : Emotion(whim.Integer(0, openStations));
    orders[customer.CustomerID()] = choice;
    phone.Run(ReadingTime);
    TapStation(choice);
}

SceneObject* RestaurantPlayer::NextTarget() const
{
    SceneObject* emptyDish = ObjectOf(FirstIn<Dish>(Dish::States::Empty));
    if (const auto* carried = phone.Object("Waiter").GetInChildren<Dish>()) {
        if (carried->IsInState(Dish::States::Ready))
            return &RecipientOf(*carried);
        return emptyDish ? emptyDish : &phone.Object("Sink");
    }
    if (auto* fullDish = FirstIn<Dish>(Dish::States::Ready))
        return &fullDish->Object();
    if (auto* newcomer = FirstIn<Customer>(Customer::States::Menu))
        return &newcomer->Object();
    return FirstIn<Customer>(Customer::States::Wait) ? nullptr : emptyDish;
}

/// The sink, when whoever ordered it has gone.
SceneObject& RestaurantPlayer::RecipientOf(const Dish& dish) const
{
    for (const Customer* customer : Scene::FindAll<Customer>())
        if (customer->IsInState(Customer::States::Wait) &&
            orders.at(customer->CustomerID()) == dish.getEmotion())
            return customer->Object();
    return phone.Object("Sink");
}

void RestaurantPlayer::Tap(const SceneObject& object)
{
    const Vec3 middle = object.ToWorld({object.Get<Collider2D>()->offset, 0});
    phone.TapAt(Camera::Main()->WorldToScreen(middle));
}

void RestaurantPlayer::TapStation(Emotion emotion)
{
    Tap(phone.Object(fmt::format("Stations/{}", StationName(emotion))));
}

Emotion RestaurantPlayer::ReadFace(const Customer& customer)
{
    const std::string& picture = customer.Get<SpriteRenderer>()->sprite.Name();
    for (const Emotion emotion : RealEmotions)
        if (picture.find(EmotionName(emotion)) != std::string::npos)
            return emotion;
    throw std::runtime_error(picture + " shows no emotion");
}

} // namespace zelmo
