/*
 * Times a frame of the restaurant at its busiest. BuildLastLevel opens the level, and RushHour,
 * added once the game runs, holds it there by refilling the timer and the customers' meters and by
 * starting dishes at ready stations. Thirty seconds then pass before the timing starts, and the
 * number of customers is reported at the end.
 */
#include "restaurant/LevelManager.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/CustomerMeter.h"
#include "restaurant/floor/Dish.h"
#include "restaurant/floor/Station.h"
#include "restaurant/hud/Timer.h"
#include "restaurant/scenes/RestaurantScenes.h"
#include "support/app/AppPhone.h"

#include <benchmark/benchmark.h>

namespace zelmo {
namespace {

constexpr int LastLevel = 4;

void BuildLastLevel(Scene& scene)
{
    // Advances three times, for levels 1 to 3, before the scene is built.
    for (int level = 1; level < LastLevel; ++level)
        FindService<LevelManager>()->advanceLevel();
    tepanyo::BuildGame(scene);
}

/// Keeps the level from ending, its customers from leaving, and a chef at work at every station.
class RushHour final : public Component {
    void OnUpdate() override
    {
        constexpr float Plenty = 20;
        timer->SetCurrentTime(Plenty);
        for (const Customer* customer : controller->Customers())
            customer->Meter().setValue(Plenty);
        for (Station* station : stations->GetAllInChildren<Station>())
            if (station->IsInState(Station::States::Ready))
                StartDish(*station);
    }

    static void StartDish(Station& station)
    {
        constexpr float SecondsUntilCleared = 4;
        // The dish goes by itself after 4 seconds, with no one to serve it; a station that is
        // ready again gets the next one.
        station.makeDish().Object().Destroy(SecondsUntilCleared);
    }

    ControllerLookup controller;
    Lookup<Timer> timer{"UI/Timer"};
    Lookup<SceneObject> stations{"Stations"};
};

/// A frame of the last level with a full house, without drawing.
void FullHouse(benchmark::State& state)
{
    AppPhone phone(BuildLastLevel, GameInfo::GAME_TY);
    phone.Run(2s);
    phone.TapAt({20, 20});
    phone.Object("GameController").Add<RushHour>();
    phone.Run(30s);

    for (auto _ : state)
        phone.Step();
    state.counters["customers"] = static_cast<double>(Scene::FindAll<Customer>().size());
}

BENCHMARK(FullHouse)->Name("Frame/restaurant")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelmo
