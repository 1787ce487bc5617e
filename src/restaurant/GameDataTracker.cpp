/*
 * Translates what happens in the game into telemetry messages, each stamped with the current time.
 * They pass through three layers: a customer event gains the customers' records and becomes a
 * level event, a level event gains the level's counters, and a game event carries only the time
 * since loading and the level. BeginLevel sets the name and clears the counters that later
 * messages use. Customer events also need the controller, which is held from onLevelStart to
 * onLevelEnd.
 */
#include "restaurant/GameDataTracker.h"

#include "core/services/GameInfo.h"
#include "engine/scene/Time.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/floor/Station.h"
#include "restaurant/hud/ServiceMeter.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/CustomerEvents.h"
#include "telemetry/messages/RestaurantEvents.h"

namespace zelmo {

namespace {

constexpr auto TutorialLevelName = "0";

// Takes the customer's values as they are at this moment. The seat's name is read through the
// seat, so the customer must have one by now.
CustomerRecord RecordOf(const Customer& customer)
{
    return {.id = customer.CustomerID(),
            .name = customer.Object().name,
            .position = customer.Object().Position(),
            .intensity = customer.getCurrentIntensity(),
            .emotion = std::string(EmotionName(customer.getCurrentEmotion())),
            .satisfaction = customer.Meter().getValue(),
            .seatName = customer.getSeat().Object().name};
}

} // namespace

GameDataTracker& GameDataTracker::Get()
{
    return *Lookup<GameDataTracker>();
}

void GameDataTracker::onGameStart()
{
    // For any other game the routine does not start, and no startup event is sent.
    if (gameInfo->GameName == GameInfo::GameNameTY)
        Start(SendStartup());
}

Routine GameDataTracker::SendStartup()
{
    // Holds the event back until the logger has a session. The event's time is taken after the
    // wait, so it tells when the session was ready, not when the game started.
    co_await Until([this] { return logger->ActiveSession() != nullptr; });
    QueueGameEvent(GameEvent_Startup(Time::Now()));
}

void GameDataTracker::onTutorialStart()
{
    BeginLevel(TutorialLevelName);
}

void GameDataTracker::onTutorialInteraction(std::string_view step)
{
    QueueLevelEvent(LevelEvent_TutorialInteraction(Time::Now(), step));
}

void GameDataTracker::onLevelStart(GameController& controller)
{
    // Set before the level begins, because customer events read the list of those present from it.
    gameController = controller;
    BeginLevel(controller.CurrentLevel().name);
}

// Shared by the tutorial and the real levels. The counters and the name must be in place before
// the start event is queued, because QueueLevelEvent puts them into the message.
void GameDataTracker::BeginLevel(std::string name)
{
    counters = {};
    currentLevel = std::move(name);
    // The number of completed games tells one pass through a level from a pass in a later game.
    currentLevelInstance = gameInfo->CompletedGameCount;
    QueueLevelEvent(LevelEvent_StartLevel(Time::Now()));
}

void GameDataTracker::onLevelEnd()
{
    // The points come from the controller, so they must be read before it is released below.
    LevelEvent_LevelEnd_TY::Results results{
        .gamePoints = gameController->getServiceMeter().TotalSatisfaction(),
        .totalTips = counters.totalGameSatisfaction,
        .correctCustomersServed = counters.correctCustomersServed,
        .totalCustomersServed = counters.totalCustomersServed,
        .levelOutcome = std::string(gameController->GetCurrentStateName()),
        .totalClicks = counters.totalClicks,
        .totalMisclicks = counters.totalMisclicks};
    // RealEmotions leaves out MAX, so the report has one entry for each mood that a customer can
    // show, under the name the server knows.
    for (const Emotion emotion : RealEmotions)
        results.emotionStats.Set(EmotionName(emotion),
                                 emotionStats[static_cast<std::size_t>(emotion)].Describe());

    QueueLevelEvent(LevelEvent_LevelEnd_TY(Time::Now(), results));
    // From here until the next onLevelStart no customer event may be queued, because
    // QueueCustomerEvent dereferences the controller.
    gameController = nullptr;
}

std::string GameDataTracker::EmotionStats::Describe() const
{
    const auto average = [this](float total) {
        // With 3 customers served and 12 seconds in total the average is 4. With none served it is
        // NAN, which avoids dividing by zero.
        return NumberText(totalServed > 0 ? total / static_cast<float>(totalServed) : NAN);
    };
    return fmt::format("{{ averageTimeToServeCustomer : {}, averageTimeToSelectDrink : {}}} ",
                       average(totalTimeToServeCustomer), average(totalTimeToSelectDrink));
}

void GameDataTracker::onLevelEndScreenTouched()
{
    QueueGameEvent(GameEvent_LevelEndScreenTouched(Time::Now()));
}

void GameDataTracker::onTouch(Vec2 position)
{
    // Counts presses since BeginLevel last cleared the counters, whatever they hit.
    ++counters.totalClicks;
    QueueGameEvent(GameEvent_Touch(Time::Now(), position));
}

void GameDataTracker::onSinkTouched()
{
    QueueLevelEvent(LevelEvent_SinkTouched(Time::Now()));
}

void GameDataTracker::onDishTouched()
{
    QueueLevelEvent(LevelEvent_DishTouched(Time::Now()));
}

void GameDataTracker::onDisplayedRedX()
{
    QueueGameEvent(GameEvent_DisplayedRedX(Time::Now()));
}

void GameDataTracker::reportClickRegions()
{
    QueueGameEvent(GameEvent_ClickRegions(Time::Now()));
}

void GameDataTracker::onConfusionPopup(std::string_view type)
{
    QueueLevelEvent(LevelEvent_ConfusionPopup(Time::Now(), type));
}

void GameDataTracker::onCustomerArrives(const Customer& customer)
{
    QueueCustomerEvent(CustomerEvent_CustomerArrives(Time::Now()), customer);
    ++counters.totalCustomersServed;
}

void GameDataTracker::onCustomerTouched(const Customer& customer)
{
    QueueCustomerEvent(CustomerEvent_CustomerTouched(Time::Now()), customer);
}

void GameDataTracker::onCustomerEmotionDisplayed(const Customer& customer)
{
    QueueCustomerEvent(CustomerEvent_CustomerEmotionDisplayed(Time::Now()), customer);
}

void GameDataTracker::onEmotionChosen(const Station& station)
{
    QueueLevelEvent(LevelEvent_EmotionChosen(Time::Now(), EmotionName(station.emotion)));
}

void GameDataTracker::onCustomerDishSelected(const Customer& customer, const Station& station)
{
    QueueCustomerEvent(CustomerEvent_CustomerDishSelected(Time::Now(), EmotionName(station.emotion)),
                       customer);
}

void GameDataTracker::onCustomerServed(const Customer& customer, const Dish& dish)
{
    QueueCustomerEvent(CustomerEvent_CustomerServed(Time::Now(), dish.DishID()), customer);
}

void GameDataTracker::onCustomerScored(const Customer& customer)
{
    QueueCustomerEvent(CustomerEvent_CustomerScored(Time::Now()), customer);
}

void GameDataTracker::onCustomerFailed(const Customer& customer)
{
    // Queued before the counter goes up, so the event carries the number of customers who had left
    // before this one.
    QueueCustomerEvent(CustomerEvent_CustomerFailed(Time::Now()), customer);
    ++counters.customersLeftThisLevel;
}

void GameDataTracker::onMakeDishBegin(const Station& station, const Dish& dish)
{
    QueueLevelEvent(LevelEvent_MakeDishBegin(Time::Now(), dish.DishID(), EmotionName(station.emotion)));
}

void GameDataTracker::onMakeDishEnd(const Dish& dish)
{
    QueueLevelEvent(LevelEvent_MakeDishEnd(Time::Now(), dish.DishID()));
}

void GameDataTracker::onPickedUpFullDish(const Dish& dish)
{
    QueueLevelEvent(LevelEvent_PickedUpFullDish(Time::Now(), dish.DishID()));
}

void GameDataTracker::onPickedUpEmptyDish(const Dish& dish)
{
    QueueLevelEvent(LevelEvent_PickedUpEmptyDish(Time::Now(), dish.DishID()));
}

void GameDataTracker::onWashedDishes(const std::vector<Ref<Dish>>& dishes)
{
    LogTable washed;
    // The keys are positions in the list, from "0" on, so the table keeps the order of the dishes.
    // An empty list gives an empty table.
    for (int position = 0; const Dish* dish : dishes)
        washed.Set(std::to_string(position++), dish->DishID());
    QueueLevelEvent(LevelEvent_WashedDishes(Time::Now(), std::move(washed)));
}

void GameDataTracker::QueueGameEvent(GameEvent&& message)
{
    // The level goes out both as a number and as text. The name must therefore start with a
    // number, as "0" does for the tutorial, because std::stoi throws when it finds none.
    logger->QueueMessage(message.addLevelParams(Time::SinceLoad(), std::stoi(currentLevel), currentLevel));
}

void GameDataTracker::QueueLevelEvent(LevelEvent&& message)
{
    // Adds the counters as they stand now, so a counter has to be changed before this call if the
    // message is to show it.
    logger->QueueMessage(message.addLevelParams(Time::SinceLoad(), std::stoi(currentLevel), currentLevel,
                                                currentLevelInstance, counters.correctGuessesThisLevel,
                                                counters.incorrectGuessesThisLevel,
                                                counters.customersLeftThisLevel));
}

void GameDataTracker::QueueCustomerEvent(CustomerEvent&& message, const Customer& customer)
{
    std::vector<CustomerRecord> present;
    // The records follow the controller's order, the earliest customer first, and include the one
    // the event is about while that customer is still listed.
    for (const Customer* other : gameController->Customers())
        present.push_back(RecordOf(*other));
    // The move is needed because QueueLevelEvent takes only an rvalue. The message is not used
    // again afterwards.
    QueueLevelEvent(std::move(message.addCustomerParams(RecordOf(customer), present)));
}

} // namespace zelmo
