/*
 * Drives one level as a state machine, from the reveal of a new station through timed play to the
 * closing panel. During play a routine seats customers, and the notify methods turn touches into
 * orders for the waiter, depending on the state and on what the waiter carries. A touch that fits
 * no action may count as a misclick, which the confusion detector can answer with a help text for
 * the popup. Choosing a station scores its dish against the customer's emotion and adds the points
 * to that customer's meter.
 */
#include "restaurant/GameController.h"

#include "core/services/GameCompletion.h"
#include "core/services/GameInfo.h"
#include "core/text/Localizer.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/Labels.h"
#include "restaurant/LevelManager.h"
#include "restaurant/SoundManager_TY.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/floor/Sink.h"
#include "restaurant/floor/Station.h"
#include "restaurant/floor/Waiter.h"
#include "restaurant/hud/BonusFeedback.h"
#include "restaurant/hud/HelpPopup.h"
#include "restaurant/hud/LevelDisplay.h"
#include "restaurant/hud/ServiceMeter.h"
#include "restaurant/hud/StationReveal.h"
#include "restaurant/hud/Timer.h"
#include "server/UserAuthenticator.h"

namespace zelmo {

namespace {

constexpr auto SpawnRoutine = "customerSpawnLoop";

/// The stations before this one are there from the first level on, and are not announced.
constexpr Emotion FirstAnnouncedStation = Emotion::Fearful;
constexpr float GraceForChoosing = 1.5F;

constexpr Vec3 TimeUpStart{0, -3, 0};
constexpr Vec3 TimeUpRest{0, 1, 0};
constexpr float TimeUpRestSeconds = 1;

/// What one score class of the table means.
struct Verdict {
    // A pointer to a member, so that the table can be constant while the points come from the
    // level being played.
    float Level::PointValues::*points;
    std::string_view feedbackKey;
    RestaurantSound sound;
};

// The index is the score class from the rules: class 2 earns goodDishBonus and shows "Good".
constexpr std::array<Verdict, 4> Verdicts{{
    {&Level::PointValues::wrongDishBonus, "Not_Quite", RestaurantSound::CustomerWrongDrink},
    {&Level::PointValues::okDishBonus, "Ok", RestaurantSound::CustomerRightDrink},
    {&Level::PointValues::goodDishBonus, "Good", RestaurantSound::CustomerRightDrink},
    {&Level::PointValues::greatDishBonus, "Great", RestaurantSound::CustomerRightDrink},
}};

} // namespace

// Reveal and finish wait in their update hooks. Play has none, because the timer's callback ends
// it, and synopsis stays until startNextLevel is called.
void GameController::InitStates()
{
    AddState({.name = States::Reveal,
              .OnStateBegin = &GameController::RevealBegin,
              .OnStateUpdate = &GameController::RevealUpdate});
    AddState({.name = States::Play,
              .OnStateBegin = &GameController::PlayBegin,
              .OnStateEnd = &GameController::PlayEnd});
    AddState({.name = States::Finish,
              .OnStateBegin = &GameController::FinishBegin,
              .OnStateUpdate = &GameController::FinishUpdate,
              .OnStateEnd = &GameController::FinishEnd});
    AddState({.name = States::Synopsis, .OnStateBegin = &GameController::SynopsisBegin});
}

void GameController::OnCreate()
{
    StateMachineObject::OnCreate();
    if (const Level* current = levelManager->getCurrentLevel()) {
        // The level is copied, so this object keeps its own values. Without a current level, the
        // members keep their defaults and only the log tells of it.
        level = *current;
        emotionScores = levelManager->getRules()->scores;
    } else
        Log::Error("There is no level to play in {}", levelManager->levelResourceFolder);
}

void GameController::OnStart()
{
    // FinishBegin sets the scale to 0, and without this line the next level would start with its
    // time stopped.
    Time::SetScale(1);
    FindSceneObjects();
    timeUpText->SetActive(false);
    helpPopup->init();
    serviceMeter->init();
    ChangeLanguage();
    GameDataTracker::Get().onLevelStart(*this);
    // This comes last because RevealBegin needs the stations that FindSceneObjects collects.
    GotoState(States::Reveal);
}

void GameController::FindSceneObjects()
{
    waiter = Scene::Find<Waiter>("Waiter");
    timer = Scene::Find<Timer>("UI/Timer");
    serviceMeter = Scene::Find<ServiceMeter>("UI/ServiceMeter");
    helpPopup = Scene::Find<HelpPopup>("HelpPopup");
    timeUpText = Object().Find("TimeUpText");

    std::ranges::copy(Scene::Find("Stations")->GetAllInChildren<Station>(), std::back_inserter(stations));
    std::ranges::copy(Scene::Find("Seats")->GetAllInChildren<Seat>(), std::back_inserter(seats));
    std::ranges::sort(seats, {}, [](const Ref<Seat>& seat) { return seat->Number(); });
}

void GameController::ChangeLanguage()
{
    // The method is static and can be called from any scene. The lookups below are dereferenced
    // unchecked, so a scene without this label must be left alone.
    if (!Scene::Find("Stations/All/Text"))
        return;
    tepanyo::LocalizeStationLabels(*Scene::Find("Stations"));
    tepanyo::LocalizeLabel(*Scene::Find(ObjectName), "TimeUpText", "Time_Up");

    const SceneObject& ui = *Scene::Find("UI");
    ui.Find<LevelDisplay>("LevelDisplay")->SetTitle(Localizer::LocalizeFormat("Level_X", {""}));
    tepanyo::LocalizeLabel(ui, "PickEmotionDisplay/Text", "Pick_the_right_dish");
}

void GameController::OnUpdate()
{
    StateMachineObject::OnUpdate();
    // Each press is reported, whatever the state and whether or not it hits something.
    if (Input::PointerWentDown())
        GameDataTracker::Get().onTouch(Input::PressPosition());
}

ServiceMeter& GameController::getServiceMeter() const
{
    return *serviceMeter;
}

void GameController::RevealBegin()
{
    // There must be at least one station. From here on, the last offered station in the scene's
    // order wins.
    Emotion lastOpened = stations.front()->emotion;
    for (Station* station : stations) {
        // The emotion's value is compared with the number on offer: with 5, the stations from
        // Happy (0) to Fearful (4) open. The station for any mood is open in each level.
        const bool isOffered = station->emotion == Emotion::MAX ||
                               static_cast<int>(station->emotion) < level.numAvailableEmotions;
        station->GotoState(isOffered ? Station::States::Ready : Station::States::Closed);
        if (isOffered)
            lastOpened = station->emotion;
    }

    // The comparison goes by enum value: ending at Surprised (3) announces nothing, ending at
    // Fearful (4) shows the reveal. With nothing to announce, the flag is set as if the player had
    // dismissed it, and RevealUpdate moves on to play.
    if (lastOpened >= FirstAnnouncedStation)
        stationRevealTemplate.Instantiate().Get<StationReveal>()->pickStationToReveal(lastOpened);
    else
        revealDismissed = true;
    SoundManager_TY::Play(RestaurantSound::PopupAppear);
}

void GameController::dismissReveal()
{
    revealDismissed = true;
    SoundManager_TY::Play(RestaurantSound::GenClick_01);
}

void GameController::RevealUpdate()
{
    // Reading the flag also clears it, so one dismissal causes one change of state.
    if (std::exchange(revealDismissed, false))
        GotoState(States::Play);
}

void GameController::PlayBegin()
{
    if (auto* sounds = SoundManager_TY::Find())
        sounds->StartBackgroundMusic();
    // The routine gets a name so that PlayEnd can stop it.
    Start(customerSpawnLoop(), SpawnRoutine);
    timer->onTimerZero.Add(*this, &GameController::handleTimerFinished);
    timer->SetCurrentTime(level.duration);
    Scene::Find<LevelDisplay>("UI/LevelDisplay")->setLevel(level);

    // Only seats that the level lists are opened, and createCustomer draws from these alone.
    for (Seat* seat : seats)
        if (std::ranges::count(level.availableSeats, seat->Number()) > 0) {
            seat->GotoState(Seat::States::Available);
            availableSeats.emplace_back(seat);
        }
}

// Takes back what PlayBegin started, so that no customer arrives and no timer callback fires once
// play is over.
void GameController::PlayEnd()
{
    StopRoutine(SpawnRoutine);
    timer->onTimerZero.Remove(*this);
}

void GameController::handleTimerFinished()
{
    GotoState(States::Finish);
    if (auto* sounds = SoundManager_TY::Find())
        sounds->StartBackgroundEndLevelMusic();
}

void GameController::FinishBegin()
{
    // Scaled time stands still from here on, which is why the tween runs in real time and
    // FinishUpdate subtracts real seconds.
    Time::SetScale(0);
    timeUpText->SetActive(true).SetPosition(TimeUpStart);
    // The text moves for 3.5 - 1 = 2.5 seconds and then rests for the last second before the
    // synopsis.
    Tween::Move(*timeUpText, TimeUpRest, finishTime - TimeUpRestSeconds).With(Ease::OutBounce).RealTime();
}

void GameController::FinishUpdate()
{
    finishTime -= Time::RealDelta();
    if (finishTime < 0)
        GotoState(States::Synopsis);
}

void GameController::FinishEnd()
{
    timeUpText->SetActive(false);
}

void GameController::SynopsisBegin()
{
    levelCompleteTemplate.Instantiate();
    // The tracker lets go of this controller here, so customer events must not be reported after
    // this call.
    GameDataTracker::Get().onLevelEnd();
}

void GameController::startNextLevel()
{
    // A null result means that the last level is done.
    const Level* next = levelManager->advanceLevel();
    SoundManager_TY::Play(RestaurantSound::GenClick_01);
    if (next)
        SceneLoader::Load("Game");
    else
        CompleteGame();
}

void GameController::CompleteGame()
{
    levelManager->reset();
    CompleteGameAndReturn(GameInfo::GAME_TY, Lookup<UserAuthenticator>()->UnregisteredSession);
}

Routine GameController::customerSpawnLoop()
{
    // The loop has no end of its own and runs until PlayEnd stops it. After a new customer it
    // waits for the level's interval. When nobody could be seated it asks for no pause, so that a
    // freed place is soon taken.
    while (true) {
        const float pause = createCustomer() ? level.averageTimeForNewCustomer : 0;
        co_await Seconds(pause);
    }
}

Customer* GameController::createCustomer()
{
    std::vector<Seat*> freeSeats;
    for (Seat* seat : availableSeats)
        if (seat->isAvailable())
            freeSeats.push_back(seat);
    // Covers both limits, seats and customers at once, and also keeps Pick from being given an
    // empty list.
    if (freeSeats.empty() || std::ssize(customers) >= level.concurrentCustomers)
        return nullptr;

    Seat& seat = *Random::Pick(freeSeats);
    // The bound is capped at EmotionCount, because MAX is a mood for stations and dishes, not for
    // customers.
    const auto emotion = Emotion(Random::Integer(0, std::min(level.numAvailableEmotions, EmotionCount)));
    // Drawn before the new customer joins the list, so that only the looks of the others count as
    // taken.
    const auto look = Customer::Category(DrawUnusedLook());
    const int intensity = level.IntensityFor(Random::Range(0, 100));

    auto* customer = customerTemplate.Instantiate().Get<Customer>();
    // Listed before init, so that an event reported during init would already find this customer
    // among those present.
    customers.emplace_back(customer);
    customer->init(look, emotion, intensity, seat);
    SoundManager_TY::Play(RestaurantSound::CustomerSit);
    return customer;
}

/// There always is one: no level seats more customers at once than there are looks.
int GameController::DrawUnusedLook() const
{
    const auto lookOf = [](const Ref<Customer>& customer) {
        return static_cast<int>(customer->getCategory());
    };
    // Starts at a random look and steps on to the next free one, wrapping from the last to 0. With
    // all looks taken the loop would not end, so the level's limit on customers must not exceed
    // LookCount.
    int look = Random::Integer(0, Customer::LookCount);
    while (std::ranges::count(customers, look, lookOf) > 0)
        look = (look + 1) % Customer::LookCount;
    return look;
}

// The customer's state decides the outcome, so it must still be Eat or Leave when this is called.
// In any other state the customer is dropped from the list without a count or a sound.
void GameController::removeCustomer(Customer& customer)
{
    if (customer.IsInState(Customer::States::Eat)) {
        serviceMeter->notifyCustomerServed(customer);
        SoundManager_TY::Play(RestaurantSound::CustomerLeave);
    } else if (customer.IsInState(Customer::States::Leave)) {
        ShowHelp(confusionDetector.ignoredCustomer(), ConfusionDetector::IGNORING_CUSTOMERS_TYPE);
        serviceMeter->notifyCustomerLeft();
        SoundManager_TY::Play(RestaurantSound::CustomerLeaveAngry);
    }
    std::erase(customers, &customer);
}

float GameController::calculatePointsForOrder(const Customer& customer, const Station& station)
{
    // The row is the customer's emotion and the column the station's. The station for any mood
    // uses column 7, the value of MAX.
    const auto row = static_cast<std::size_t>(customer.getCurrentEmotion());
    const int scoreClass = emotionScores[row][static_cast<std::size_t>(station.emotion)];
    // A class outside 0 to 3 has no verdict: it earns 0 points and shows no feedback.
    if (scoreClass < 0 || scoreClass >= std::ssize(Verdicts))
        return 0;

    const Verdict& verdict = Verdicts[scoreClass];
    const float points = level.pointValues.*verdict.points;
    generateBonusFeedback(points, Localizer::LocalizeText(verdict.feedbackKey), station.Object().Position());
    SoundManager_TY::Play(verdict.sound);
    return points;
}

void GameController::generateBonusFeedback(float bonus, std::string feedbackText, Vec3 position)
{
    bonusFeedbackTemplate.Instantiate(position).Get<BonusFeedback>()->showFeedback(bonus,
                                                                                   std::move(feedbackText));
    SoundManager_TY::Play(RestaurantSound::PopupAppear);
}

void GameController::notifyCustomerTouched(Customer& customer)
{
    // The tracker reads the list of customers from this controller, and it gives the controller up
    // when the synopsis begins.
    if (!IsInState(States::Finish) && !IsInState(States::Synopsis))
        GameDataTracker::Get().onCustomerTouched(customer);
    // A touch while either side is busy is ignored and does not count as a misclick.
    if (!IsInState(States::Play) || waiter->isBusy() || customer.isBusy())
        return;

    // A ready dish goes to a waiting customer, and free hands take the order of one with the menu.
    // With an empty dish in hand neither case applies, so the touch is a misclick.
    if (waiter->isHoldingReadyDish() && customer.IsInState(Customer::States::Wait))
        Serve(customer);
    else if (!waiter->isHoldingDish() && customer.IsInState(Customer::States::Menu))
        TakeOrder(customer);
    else
        CountMisclick();
}

void GameController::TakeOrder(Customer& customer)
{
    // Taking one order marks this lesson as learned, so customers lost later in the level bring up
    // no more help. Unlike HideHelp, this call reports nothing to the tracker.
    helpPopup->emptyPopupText(confusionDetector.servedCustomer());
    customer.Meter().addValue(level.pointValues.customerAddressedBonus);
    waiter->collectOrder(customer);
}

void GameController::Serve(Customer& customer)
{
    // Serving resets the misclick count, so it takes three new misclicks with a full dish to bring
    // the help back.
    HideHelp(confusionDetector.fullDishServed(), ConfusionDetector::HOLDING_FULL_DISH_TYPE);
    waiter->serveCustomer(customer);
    SoundManager_TY::Play(RestaurantSound::DishAppear);
}

void GameController::notifyStationTouched(Station& station)
{
    // Outside play the touch goes to CountMisclick too, which counts it only if the waiter holds a
    // dish.
    if (IsInState(States::Play) && !waiter->isHoldingDish() && waiter->IsChoosing() &&
        station.IsInState(Station::States::Ready))
        ChooseDish(station);
    else
        CountMisclick();
}

void GameController::ChooseDish(Station& station)
{
    GameDataTracker::Get().onEmotionChosen(station);
    // Dereferenced unchecked, because notifyStationTouched comes here only while the waiter is
    // choosing. It is fetched before makeDish gives the waiter a new task.
    Customer& customer = *waiter->ChoosingForCustomer();
    // The call also shows the feedback and plays the verdict's sound, so it must run just once for
    // each choice.
    customer.Meter().addValue(calculatePointsForOrder(customer, station));
    customer.Meter().addGraceTime(GraceForChoosing);
    waiter->makeDish(station);
    GameDataTracker::Get().onCustomerDishSelected(customer, station);
    // Each dish made counts until a ready one is picked up. If that has not happened by the third,
    // the count of 3 exceeds the tolerated 2 and the help appears.
    ShowHelp(confusionDetector.dishMade(), ConfusionDetector::NOT_PICKING_UP_FULL_DISHES_TYPE);
}

void GameController::notifyDishTouched(Dish& dish)
{
    // Unlike a touch on a customer, a touch on a dish counts as a misclick even when the waiter is
    // busy.
    if (!IsInState(States::Play) || waiter->isBusy() || dish.IsInState(Dish::States::Eat) ||
        !waiter->canHoldDish(dish)) {
        CountMisclick();
        return;
    }
    // Only a ready dish teaches the lesson. Clearing away an empty one leaves the count as it is.
    if (dish.IsInState(Dish::States::Ready))
        helpPopup->emptyPopupText(confusionDetector.pickedUpFullDish());
    waiter->pickupDish(dish);
}

void GameController::notifySinkTouched(Sink& sink)
{
    // Reported even if the touch then has no effect.
    GameDataTracker::Get().onSinkTouched();
    if (!IsInState(States::Play) || !waiter->isHoldingDish() || waiter->isBusy())
        return;

    // What the waiter holds is checked before washDish, which deals with that dish. The kind of
    // dish selects which misclick count starts again.
    if (waiter->isHoldingReadyDish())
        HideHelp(confusionDetector.fullDishWashed(), ConfusionDetector::HOLDING_FULL_DISH_TYPE);
    else
        HideHelp(confusionDetector.emptyDishWashed(), ConfusionDetector::HOLDING_EMPTY_DISH_TYPE);
    waiter->washDish(sink);
}

void GameController::CountMisclick()
{
    // The ready dish is tested first, because isHoldingDish is true for it as well. With free
    // hands nothing is counted.
    if (waiter->isHoldingReadyDish())
        ShowHelp(confusionDetector.fullDishMisclick(), ConfusionDetector::HOLDING_FULL_DISH_TYPE);
    else if (waiter->isHoldingDish())
        ShowHelp(confusionDetector.emptyDishMisclick(), ConfusionDetector::HOLDING_EMPTY_DISH_TYPE);
}

void GameController::ShowHelp(const std::string& text, std::string_view type)
{
    // The event is sent only if the popup reports that it took the text.
    if (!text.empty() && helpPopup->fillPopupText(text, false))
        GameDataTracker::Get().onConfusionPopup(type);
}

void GameController::HideHelp(const std::string& text, std::string_view type)
{
    if (helpPopup->emptyPopupText(text))
        GameDataTracker::Get().onConfusionPopup(type);
}

} // namespace zelmo
