/*
 * Checks which creeps the spawners release and when, and how controllers decide that a group is
 * done and the next may begin. The groups are built in the callback handed to CreepField, with
 * spawner and controller on the same object. A group placed beneath another group's object waits
 * for that one, which makes a chain. The tests then let time pass, kill creeps by setting their
 * health, and compare counts, lanes and the controllers' states.
 */
#include "CreepField.h"
#include "core/widgets/ProgressBar.h"
#include "defence/creeps/spawners/SpawnerController.h"
#include "defence/creeps/spawners/Spawner_Waves.h"
#include "defence/creeps/spawners/SpawningExplosion.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Collider.h"

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// A group that releases so many imps, one a frame.
template <class Controller>
Controller& AddGroup(SceneObject& parent, std::string name, int imps)
{
    SceneObject& group = parent.AddChild(std::move(name));
    auto& waves = AddSpawner<Spawner_Waves>(group);
    waves.typesInWave = {units::Imp()};
    // Default entries are enough, one for each imp, because the list of types has a single member.
    waves.waveDefinition.resize(imps);
    waves.waveStartTimes = {0};
    // The controller is returned so that a test can set its limits, reach the spawner through Get,
    // or hang another group beneath its object.
    return group.Add<Controller>();
}

// Counts by health, not by presence: a creep with no health left is dropped although its object
// may still be playing its death. Plants are Characters too and are included.
std::vector<Character*> Creeps()
{
    auto creeps = Scene::FindAll<Character>();
    std::erase_if(creeps, [](const Character* creep) { return creep->Attr_character().Health() <= 0; });
    return creeps;
}

// Needs at least one living creep, since front() has no meaning on an empty vector. Setting the
// health leaves the death itself to the creep, which takes time.
void KillOne()
{
    Creeps().front()->Attr_character().SetHealth(-1);
}

TEST(WaveSpawner, KeepsItsTimetableInPlayTime)
{
    CreepField field([](SceneObject& spawners) {
        // The group is made with no imps, as its types, entries and start times are all replaced
        // below.
        auto& waves = *AddGroup<SpawnerController_NumAlive>(spawners, "Waves", 0).Get<Spawner_Waves>();
        waves.typesInWave = {units::Imp(), units::Hank()};
        // The entries stand out of time order on purpose. In each wave the imp comes at once and
        // Hank 2 seconds later at a quarter of the track, so waves at 0 and 10 give 0, 2, 10 and
        // 12.
        waves.waveDefinition = {{.typeIndex = 1, .timeOffset = 2, .alphaOffset = 0.25F}, {.typeIndex = 0}};
        waves.waveStartTimes = {0, 10};
        waves.minLanes = {4};
        waves.maxLanes = {4};
    });
    field.Run(5s);
    // Play time reaches 5 + 8 = 13 seconds, enough for the last creep at 12. If the pause counted,
    // the second wave would come due during it.
    field.PauseFor(8s);
    field.Run(8s);

    std::vector<float> times;
    std::vector<float> places;
    for (const auto& created : field.Messages("ObjectEvent_Created")) {
        // Other kinds of object announce themselves with the same message, so the type is checked
        // first.
        if (created["typeInfo"][0]["objectType"] == "Character") {
            times.push_back(created["gameplayTime"]);
            places.push_back(created["trackLocation"]);
        }
    }
    EXPECT_THAT(times, Pointwise(FloatNear(0.06F), {0.0F, 2.0F, 10.0F, 12.0F}));
    EXPECT_THAT(places, ElementsAre(0, 0.25F, 0, 0.25F));
    // Equal lower and upper bounds leave lane 4 as the sole choice.
    EXPECT_EQ(Creeps().front()->Attr_character().lane, 4);
    EXPECT_EQ(field.State("Waves"), "Finished");
    EXPECT_EQ(field.Get<Spawner_Waves>("Waves").GetTotalScoreValue(),
              2 * (tuning::Rules().imp.points + tuning::Rules().hank.points));
}

TEST(CapacitySpawner, ReplacesTheFallenUntilItHasMadeThemAll)
{
    CreepField field([](SceneObject& spawners) {
        SceneObject& nest = spawners.AddChild("Nest");
        auto& spawner = AddSpawner<Spawner_Capacity>(nest);
        spawner.spawnType = units::Hank();
        spawner.numSpawn = 3;
        spawner.maxActive = 2;
        nest.Add<SpawnerController_SpawnersFinished>();
    });
    field.Run(4s);
    // The third Hank is held back because two are alive, and so the group is still active.
    EXPECT_EQ(Creeps().size(), 2);
    EXPECT_EQ(field.State("Nest"), "Active");

    KillOne();
    // Three frames are enough for the replacement, so a creep without health gives up its place at
    // once. That was the third and last Hank: the group finishes with two still alive, and its
    // controller is gone from the object.
    field.Step(3);
    EXPECT_EQ(Creeps().size(), 2);
    EXPECT_EQ(field.State("Nest"), "Finished");
    EXPECT_FALSE(field.Object("Nest").Get<SpawnerController>());
}

TEST(TimedSpawner, NeedsNoStartIgnoresThePauseAndKeepsItsLimit)
{
    CreepField field([](SceneObject& spawners) {
        // No controller is added, and the spawner must run without one.
        auto& spawner = AddSpawner<Spawner_Timed>(spawners.AddChild("Drip"));
        spawner.spawnCharacter = units::Imp();
        spawner.spawnDelay = 1;
        spawner.spawnInterval = 2;
        spawner.spawnLimit = 3;
    });
    EXPECT_EQ(Creeps().size(), 0);
    // Creeps are due at 1, 3 and 5 seconds, so two appear within 3.5 paused seconds. By 9.5
    // seconds those of 7 and 9 would be due as well, but the limit stops at three.
    field.PauseFor(3.5s);
    EXPECT_EQ(Creeps().size(), 2);
    field.Run(6s);
    EXPECT_EQ(Creeps().size(), 3);
}

TEST(PointsSpawner, BuysTheCostliestThatItCanAfford)
{
    CreepField field([](SceneObject& spawners) {
        AddSpawner<Spawner_Points>(spawners.AddChild("Shop")).spawnList = {
            {3, units::Imp()}, {10, units::Hank()}, {5, units::Infantry()}};
    });
    auto& shop = field.Get<Spawner_Points>("Shop");

    // The return value is what is left of the points. Two buy nothing, as the cheapest costs 3.
    // Nine buy the infantry for 5 and leave 4; that would pay for an imp, but one call makes one
    // purchase.
    EXPECT_EQ(shop.Spawn(2), 2);
    EXPECT_EQ(shop.Spawn(9), 4);
    ASSERT_EQ(Creeps().size(), 1);
    EXPECT_EQ(Creeps().front()->Object().name, "Infantry");

    // A lane outside the field is replaced by one from 0 to 3. Lane 4 is not among the results,
    // although the wave test can ask for it by name.
    for (const int badLane : {-7, -1, 5})
        EXPECT_THAT(shop.SpawnCreep(units::Imp(), NAN, badLane)->Attr_character().lane,
                    testing::AnyOf(0, 1, 2, 3));
}

TEST(SpawnerControllers, HandOverDownTheChainAndFillTheBar)
{
    CreepField field([](SceneObject& spawners) {
        auto& first = AddGroup<SpawnerController_NumAlive>(spawners, "First", 3);
        first.numAlive = 2;
        auto& second = AddGroup<SpawnerController_NumDead>(first.Object(), "Second", 2);
        second.numDead = 1;
        second.delayTime = 10;
        AddGroup<SpawnerController_NumAlive>(second.Object(), "Third", 4);
    });
    const ProgressBar& bar = *field.Level().GetProgressBar();
    // The bar spans the whole chain from the start: 3 + 2 + 4 creeps.
    EXPECT_EQ(bar.MaxValue(), 9);
    field.Run(1s);
    EXPECT_EQ(Creeps().size(), 3);

    KillOne();
    // The kill shows on the bar at once, while the chain still waits for the creep to finish
    // dying.
    EXPECT_EQ(bar.CurrentValue(), 1);
    field.Run(1.9s);
    EXPECT_EQ(field.State("Second"), "") << "a dying creep still counts";
    field.Run(0.3s);
    EXPECT_EQ(field.State("Second"), "Finished");

    Creeps().back()->Attr_character().SetHealth(0);
    // The runs so far add up to 9.2 seconds, and the next 1.5 take them to 10.7. The delay of 10
    // is therefore not counted from the start of Second, which came after 2.9 seconds.
    field.Run(6s);
    EXPECT_EQ(field.State("Third"), "") << "the delay is not over";
    field.Run(1.5s);
    // Five were released and two killed, and Third adds its four.
    EXPECT_EQ(Creeps().size(), 7);
}

TEST(SpawnerControllers, OneThatTracksAllSpawnsWaitsForOthersCreepsToo)
{
    CreepField field([](SceneObject& spawners) {
        AddGroup<SpawnerController_NumAlive>(spawners, "Group", 1).trackAllSpawns = true;
    });
    field.Release(units::Hank(), -30);
    // The plant lives through the whole test and must not hold the group up, unlike Hank, whom the
    // group did not make either.
    field.Place(units::LeafyPlant(), 15);

    KillOne();
    field.Run(3s);
    EXPECT_TRUE(field.Object("Group").Get<SpawnerController>());
    KillOne();
    field.Run(3s);
    EXPECT_FALSE(field.Object("Group").Get<SpawnerController>());
}

TEST(SpawningExplosion, TakesTheLanesInOneRotation)
{
    CreepField field;
    const Template blast("Blast", [](SceneObject& object) {
        object.Add<SpriteClips>("defence/charger", "explode");
        object.Add<SphereCollider>().isTrigger = true;
        AddSpawner<Spawner>(object);
        auto& explosion = object.Add<SpawningExplosion>();
        explosion.templateToSpawn = units::Imp();
        explosion.numberToSpawn = 3;
    });
    // The rotation outlives a single explosion: the first takes lanes 2, 3 and 1, the second goes
    // on with 4 and 0 and starts over at 2.
    for (int count = 0; count < 2; ++count) {
        blast.Instantiate({5, -14, 0});
        field.Step(4);
    }

    std::vector<int> lanes;
    for (const Character* creep : Creeps())
        lanes.push_back(creep->Attr_character().lane);
    EXPECT_THAT(lanes, ElementsAre(2, 3, 1, 4, 0, 2));
    EXPECT_NEAR(Creeps().front()->TrackPosition().x, 4.2F, 1e-3);
}

} // namespace
} // namespace zelmo
