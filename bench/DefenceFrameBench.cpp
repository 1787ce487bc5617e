/*
 * Measures a frame of the defence game at a steady load: 60 creeps with a great deal of health,
 * and about 250, 500 or 1000 droplets. BuildFlood lays out the creeps and puts a Downpour in the
 * sky, which tops up the water on every update. Flood lets this run for three seconds before it
 * times single engine steps, then reports how many droplets and creeps are there at the end.
 */
#include "debug/scenes/LauncherYard.h"
#include "defence/Dimensions.h"
#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/scenes/Battlefield.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "defence/launcher/water/DropletGenerator.h"
#include "engine/scene/Random.h"
#include "support/app/AppPhone.h"

#include <benchmark/benchmark.h>

namespace zelmo {
namespace {

constexpr int CreepCount = 60;
constexpr float FieldHalfWidth = 30;
/// Ten seconds of play, in which the slowed creeps stay on the field.
constexpr int Frames = 500;

/// Makes up for the droplets that are soaked up or evaporate, with splashes all over the field.
class Downpour final : public Component {
public:
    explicit Downpour(int droplets) : droplets(droplets) {}

    int Live() const { return collection ? static_cast<int>(collection->Children().size()) : 0; }

private:
    void OnUpdate() override
    {
        constexpr int Splash = 20;
        if (!collection)
            collection = Scene::Find("DropletCollection");
        // Live counts a missing collection as 0, so the loop ends only if the collection was found
        // and Shower's droplets become its children at once.
        while (Live() < droplets) {
            Object().At(Random::Range(-FieldHalfWidth, FieldHalfWidth), 0, dimensions::FlightZ);
            Get<DropletGenerator>()->Shower(Splash, {-20, -30, 0});
        }
    }

    int droplets;
    Ref<SceneObject> collection;
};

void BuildFlood(Scene& scene, int droplets)
{
    SceneObject& layer = BuildPracticeGround(scene);
    for (int index = 0; index < CreepCount; ++index) {
        // Spreads the creeps from -30 up to 14.25, 0.75 apart, and deals them to the lanes in
        // turn; the right quarter of the field starts empty.
        const float x = Lerp(-FieldHalfWidth, FieldHalfWidth / 2, static_cast<float>(index) / CreepCount);
        SceneObject& creep = PlaceOnTrack(layer, units::Infantry(), x, index % dimensions::LaneCount);
        auto& attributes = *creep.Get<Attribute_Character>();
        // Creeps that died would make the later frames cheaper, hence a million points of health.
        attributes.health_max = attributes.health_initial = 1e6F;
    }
    SceneObject& sky = scene.Add("Downpour");
    launcher::AddSprayer(sky);
    sky.Add<Downpour>(droplets);
}

/// A frame of creeps wading through water, with its messages but without drawing.
void Flood(benchmark::State& state)
{
    AppPhone phone([&state](Scene& scene) { BuildFlood(scene, static_cast<int>(state.range(0))); },
                   GameInfo::GAME_DF);
    phone.frameSeconds = 0.02;
    phone.Run(3s);

    for (auto _ : state)
        Engine::Current().Step(phone.frameSeconds);
    state.counters["droplets"] = phone.Get<Downpour>("Downpour").Live();
    state.counters["creeps"] = static_cast<double>(Scene::FindAll<TrackObject>().size());
}

BENCHMARK(Flood)
    ->Name("Frame/defence")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(Frames)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelmo
