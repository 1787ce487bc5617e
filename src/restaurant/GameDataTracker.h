#pragma once

#include "core/services/Lookup.h"
#include "restaurant/Emotion.h"

namespace zelmo {

class Customer;
class CustomerEvent;
class Dish;
class GameController;
class GameEvent;
class GameInfo;
class LevelEvent;
class Logger;
class Station;

/// The service that turns everything that happens in the restaurant into a message for the server. Each `on`
/// operation queues one.
class GameDataTracker final : public Component {
public:
    static GameDataTracker& Get();

    /// In the restaurant's own product, describes the device as soon as there is a game session.
    void onGameStart();
    void onTutorialStart();
    void onTutorialInteraction(std::string_view step);
    void onLevelStart(GameController& controller);
    void onLevelEnd();
    void onLevelEndScreenTouched();

    /// In screen pixels.
    void onTouch(Vec2 position);
    void onSinkTouched();
    void onDishTouched();
    void onDisplayedRedX();
    void reportClickRegions();
    void onConfusionPopup(std::string_view type);

    void onCustomerArrives(const Customer& customer);
    void onCustomerTouched(const Customer& customer);
    void onCustomerEmotionDisplayed(const Customer& customer);
    void onEmotionChosen(const Station& station);
    void onCustomerDishSelected(const Customer& customer, const Station& station);
    void onCustomerServed(const Customer& customer, const Dish& dish);
    void onCustomerScored(const Customer& customer);
    void onCustomerFailed(const Customer& customer);

    void onMakeDishBegin(const Station& station, const Dish& dish);
    void onMakeDishEnd(const Dish& dish);
    void onPickedUpFullDish(const Dish& dish);
    void onPickedUpEmptyDish(const Dish& dish);
    void onWashedDishes(const std::vector<Ref<Dish>>& dishes);

private:
    /// The server expects all of these, although only the last three are ever counted.
    struct LevelCounters {
        int correctGuessesThisLevel = 0;
        int incorrectGuessesThisLevel = 0;
        int correctCustomersServed = 0;
        int totalMisclicks = 0;
        float totalGameSatisfaction = 0;
        int customersLeftThisLevel = 0;
        int totalCustomersServed = 0; ///< everyone who arrived, served or not
        int totalClicks = 0;
    };

    /// Nothing adds to these either: the server works the times out from the other messages.
    struct EmotionStats {
        int totalServed = 0;
        float totalTimeToSelectDrink = 0;
        float totalTimeToServeCustomer = 0;

        std::string Describe() const;
    };

    void OnStart() override { onGameStart(); }
    Routine SendStartup();
    void BeginLevel(std::string name);

    /// These three add the keys that the message's family shares.
    void QueueGameEvent(GameEvent&& message);
    void QueueLevelEvent(LevelEvent&& message);
    void QueueCustomerEvent(CustomerEvent&& message, const Customer& customer);

    LevelCounters counters;
    std::string currentLevel = "0"; ///< "0" is the tutorial
    int currentLevelInstance = 0;
    std::array<EmotionStats, EmotionCount> emotionStats;
    Ref<GameController> gameController;
    Lookup<GameInfo> gameInfo;
    Lookup<Logger> logger;
};

} // namespace zelmo
