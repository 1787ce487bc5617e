#pragma once

#include "core/state/StateMachineObject.h"
#include "restaurant/ConfusionDetector.h"
#include "restaurant/Emotion.h"
#include "restaurant/Level.h"
#include "restaurant/RestaurantRules.h"

namespace zelmo {

class Customer;
class Dish;
class HelpPopup;
class LevelManager;
class Seat;
class ServiceMeter;
class Sink;
class Station;
class Timer;
class Waiter;

/// Runs one level of the restaurant: "reveal", "play", "finish" and "synopsis". It brings the customers in
/// and decides what each touch means.
class GameController final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Reveal{"reveal"};
        static constexpr StateName Play{"play"};
        static constexpr StateName Finish{"finish"};
        static constexpr StateName Synopsis{"synopsis"};
    };

    static constexpr auto ObjectName = "GameController";

    using EmotionScore = RestaurantRules::EmotionScore;
    using ScoreTable = RestaurantRules::ScoreTable;

    Template customerTemplate;
    Template levelCompleteTemplate;
    Template stationRevealTemplate;
    Template bonusFeedbackTemplate;
    ScoreTable emotionScores{}; ///< from the rules file, when the level is read

    /// Puts the localized texts into the level's scene.
    static void ChangeLanguage();

    const Level& CurrentLevel() const { return level; }
    ServiceMeter& getServiceMeter() const;
    /// Those present, the earliest first.
    const std::vector<Ref<Customer>>& Customers() const { return customers; }

    void notifyCustomerTouched(Customer& customer);
    void notifyStationTouched(Station& station);
    void notifyDishTouched(Dish& dish);
    void notifySinkTouched(Sink& sink);

    /// Null when no customer may come now.
    Customer* createCustomer();
    /// Counts a customer who is about to go as served or as lost.
    void removeCustomer(Customer& customer);

    /// What the station's dish earns with this customer. It also shows the player that score.
    float calculatePointsForOrder(const Customer& customer, const Station& station);
    void generateBonusFeedback(float bonus, std::string feedbackText, Vec3 position);

    void dismissReveal();
    /// After the last level it hands the player back to the front end.
    void startNextLevel();

private:
    void InitStates() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void FindSceneObjects();
    void RevealBegin();
    void RevealUpdate();
    void PlayBegin();
    void PlayEnd();
    void handleTimerFinished();
    void FinishBegin();
    void FinishUpdate();
    void FinishEnd();
    void SynopsisBegin();
    void CompleteGame();

    Routine customerSpawnLoop();
    int DrawUnusedLook() const;

    void TakeOrder(Customer& customer);
    void Serve(Customer& customer);
    void ChooseDish(Station& station);
    /// Counts a touch that did nothing against what the waiter carries, if anything.
    void CountMisclick();
    /// These two do nothing for an empty text, and report a change under that type.
    void ShowHelp(const std::string& text, std::string_view type);
    void HideHelp(const std::string& text, std::string_view type);

    Level level;
    ConfusionDetector confusionDetector;
    bool revealDismissed = false;
    float finishTime = 3.5F; ///< real seconds from the end of play to the level-end panel

    std::vector<Ref<Seat>> seats; ///< by number
    std::vector<Ref<Seat>> availableSeats;
    std::vector<Ref<Station>> stations;
    std::vector<Ref<Customer>> customers;
    Ref<Waiter> waiter;
    Ref<Timer> timer;
    Ref<ServiceMeter> serviceMeter;
    Ref<HelpPopup> helpPopup;
    Ref<SceneObject> timeUpText;
    Lookup<LevelManager> levelManager;
};

/// How the things of a level find their controller.
class ControllerLookup final : public Lookup<GameController> {
public:
    ControllerLookup() : Lookup(GameController::ObjectName) {}
};

} // namespace zelmo
