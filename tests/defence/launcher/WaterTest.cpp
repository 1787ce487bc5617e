/*
 * Checks what becomes of water once it is out of the balloon: how droplets bounce, pool and
 * evaporate, how absorbers ration them, and what sprayers, clouds and bombs give off. Most tests
 * start on a bare practice ground and lay single droplets by hand with Drop. AddSponge provides an
 * absorber, and the Voter on it counts what the absorber offers. The last test looks at a
 * screenshot, since merged water exists only in the picture.
 */
#include "Range.h"
#include "defence/Dimensions.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "defence/launcher/water/DropletCache.h"
#include "defence/launcher/water/DropletGenerator.h"
#include "defence/launcher/water/Rain.h"
#include "defence/launcher/water/WaterAbsorber.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"

namespace zelmo {
namespace {

using namespace launcher;
using namespace testing;

constexpr float OnTheGround = dimensions::GroundY + 0.4F;

void Nothing(SceneObject&) {}

Droplet& Drop(float x, float y, Vec3 velocity = Vec3(0))
{
    // Droplets come from the level's shared cache, so a Range must exist before this is called.
    Droplet& droplet = Scene::Find<DropletCache>("LevelGlobals")->getDroplet();
    droplet.Object().SetPosition({x, y, 0});
    droplet.Get<Body>()->SetVelocity(velocity);
    return droplet;
}

/// Counts the water that it is offered.
class Voter final : public Component {
public:
    explicit Voter(bool accepts) : accepts(accepts) {}

    int offers = 0;

private:
    // Looks up the absorber on its own object, which therefore has to be added before the voter.
    void OnCreate() override { Get<WaterAbsorber>()->OnAbsorbWater.Add(*this, &Voter::Vote); }

    bool Vote(int waterAmount, Droplet&)
    {
        // Counted before the answer is given, so a voter that refuses still knows how much it was
        // offered.
        offers += waterAmount;
        return accepts;
    }

    bool accepts;
};

// Ready to drink: it comes with one voter that accepts. Tests read its count through that voter.
WaterAbsorber& AddSponge(Vec2 place, Vec2 size)
{
    SceneObject& sponge = Scene::Current().Add("Sponge").At(place.x, place.y);
    sponge.layer = collision::Unit;
    sponge.Add<BoxCollider>(Vec3(size, 10)).isTrigger = true;
    auto& absorber = sponge.Add<WaterAbsorber>();
    sponge.Add<Voter>(true);
    return absorber;
}

TEST(Droplet, IsBouncedByItsFirstAbsorptionAndUsedUpByItsSecond)
{
    Range range(Nothing);
    WaterAbsorber& sponge = AddSponge({0, -2}, {20, 2});
    // One voter accepts and this one refuses. The droplet is absorbed all the same, so a single
    // acceptance is enough.
    const Voter& refuser = sponge.Object().Add<Voter>(false);
    Droplet& droplet = Drop(0, 0, {4, -10, 0});
    // Gravity would alter the speed on the way down, and the bounce below is compared exactly.
    droplet.Get<Body>()->useGravity = false;

    ASSERT_TRUE(range.Until([&] { return refuser.offers == 1; }, 1s));
    // The bounce keeps three quarters of the speed and turns it upwards: 4 becomes 3, and -10
    // becomes 7.5.
    EXPECT_EQ(droplet.Get<Body>()->Velocity(), Vec3(3, 7.5F, 0));
    EXPECT_TRUE(sponge.Get<Condition_Slow>());

    range.Run(0.4s);
    // Sent down again after it has risen clear, the droplet meets the sponge a second time, which
    // uses it up.
    droplet.Get<Body>()->SetVelocity({0, -10, 0});
    range.Run(1s);
    EXPECT_THAT(range.Droplets(), IsEmpty());
    EXPECT_THAT(range.Sent<int>("WaterEvent_Absorbed", "dropletID"), ElementsAre(-1, -1));
    EXPECT_THAT(range.Sent<int>("WaterEvent_Absorbed", "objectID"), Each(-1));
}

TEST(Droplet, APoolHoldsThreeOutlastsALoneDropletAndFallsApartWithItsHead)
{
    Range range(Nothing);
    Droplet& lone = Drop(-20, OnTheGround);
    Droplet& left = Drop(-0.5F, OnTheGround);
    Droplet& right = Drop(0.5F, OnTheGround);
    range.Run(0.1s);
    // Two droplets one unit apart join, and either may become the head. The head is the one that
    // counts the other as pooled.
    Droplet& head = left.NumPooled() == 1 ? left : right;
    // Three times the head's x is the same side but further out. With the head near 0.5 the third
    // lands near 1.5, beside the head and away from the other droplet.
    Drop(3 * head.Object().Position().x, OnTheGround);
    range.Run(3.2s);

    // A spent droplet is switched off, not destroyed, so the reference to it can still be used.
    EXPECT_FALSE(lone.Object().IsActive());
    EXPECT_THAT(range.Droplets(), AllOf(SizeIs(3), Each(Property(&Droplet::PoolCount, 3))));

    // Makes the head evaporate on the next step. The two that are left must each be on their own
    // again.
    head.stationaryEvaporateTime = 0;
    range.Step();
    EXPECT_THAT(range.Droplets(), AllOf(SizeIs(2), Each(Property(&Droplet::IsInPool, false))));
}

TEST(WaterAbsorber, ALimiterTakesItsFillAtOnceAndThenOneAPeriod)
{
    Range range(Nothing);
    WaterAbsorber& sponge = AddSponge({0, OnTheGround}, {40, 4});
    sponge.waterLimiterSize = 3;
    for (int index = 0; index < 12; ++index)
        Drop(static_cast<float>(index) * 3 - 18, OnTheGround).stationaryEvaporateTime = -1;

    // Half a second puts each check in the middle of a one-second period, away from the moment
    // when the count changes.
    range.Run(0.5s);
    for (const int taken : {3, 4, 5, 6}) {
        EXPECT_EQ(sponge.Get<Voter>()->offers, taken);
        range.Run(1s);
    }
}

TEST(WaterAbsorber, ALimiterThatEmptiesEachPeriodStillDecaysOnlyOnceInIt)
{
    Range range(Nothing);
    WaterAbsorber& sponge = AddSponge({0, OnTheGround}, {40, 4});
    sponge.waterLimiterSize = 1;
    for (int index = 0; index < 12; ++index)
        Drop(static_cast<float>(index) * 3 - 18, OnTheGround).stationaryEvaporateTime = -1;
    range.Run(3.5s);

    // One is taken at once and one more in each of the three periods that follow. A limiter that
    // decayed again whenever it was empty would have taken more.
    EXPECT_EQ(sponge.Get<Voter>()->offers, 4);
}

TEST(DropletGenerator, SpraysOnceAlongItsBaseVelocityFromACacheThatDoubles)
{
    Range range([](SceneObject& layer) {
        // Set while the scene is being built, before the cache has been filled.
        Scene::Find<DropletCache>("LevelGlobals")->startingCacheSize = 0;
        layer.AddChild("Sprayer").Add<DropletGenerator>().dropletTemplate = WaterDroplet();
    });
    auto& sprayer = range.Get<DropletGenerator>("Sprayer");
    sprayer.Generate(5, {10, 0, 0}, 1, false);
    // The second call must add nothing: there are still 5 droplets and 5 units of water.
    sprayer.Generate(5, {10, 0, 0}, 1, false);

    EXPECT_EQ(range.Droplets().size(), 5U);
    EXPECT_EQ(range.Level().WaterGenerated(), 5);
    // Doubling from one goes 1, 2, 4, 8, and 8 is the first size that holds five droplets.
    EXPECT_EQ(range.Get<DropletCache>("LevelGlobals").currentCacheSize(), 8);
    for (const Droplet* droplet : range.Droplets()) {
        EXPECT_NEAR(droplet->Get<Body>()->Velocity().x, 49, 5);
        EXPECT_NEAR(droplet->Get<Body>()->Velocity().y, 0, 0.6);
    }
}

TEST(Rain, ATouchedCloudEmptiesItselfAndARainMakerStopsPastItsLimit)
{
    Range range([](SceneObject& layer) { layer.AddChild(Cloud(1)).At(0, 8); });
    range.TapAt(range.hand.Pixel({0, 8}));
    range.Run(1.5s);
    EXPECT_EQ(range.Level().WaterGenerated(), 12);
    range.Run(2s);
    // The cloud has given its water away, so anything it holds now was gathered since.
    EXPECT_GT(range.Get<Attribute_Basic>("RainCloud").Water(), 0);

    Scene::Build([] {
        SceneObject& fountain = Scene::Current().Add("Fountain");
        AddSprayer(fountain);
        fountain.Add<RainMaker>().maxDrops = 25;
    });
    range.Run(11s);
    // The 12 from the cloud are still in the level's total. The fountain adds 30 against a limit
    // of 25, so the limit ends the raining but does not cut the amount to size.
    EXPECT_EQ(range.Level().WaterGenerated(), 12 + 30);
}

TEST(Explosion, HurtsTheChosenTeamsWithinItsReachAndAWaterOneSprays)
{
    Range range(Nothing);
    // With the bomb at 1, the first unit and the plant are both 3 away, so only their team sets
    // them apart. The second unit is 21 away and out of reach.
    const std::array units{&range.Stand(units::Hank(), -2), &range.Stand(units::Hank(), -20),
                           &range.Stand(units::LeafyPlant(), 4)};
    range.Run(1.5s);
    const Ref<SceneObject> bomb = WaterBomb().Instantiate({1, -8, 0});
    bomb->Get<DropletGenerator>()->velocityMin = 20;
    range.Run(0.1s);

    std::vector<float> damage;
    for (const TrackObject* unit : units)
        damage.push_back(unit->Attr_character().health_initial - unit->Attr_character().Health());
    // The plant may have gained health, which counts as negative damage, so anything up to zero
    // will do.
    EXPECT_THAT(damage, ElementsAre(Ge(10), 0, Le(0)));
    EXPECT_EQ(range.Level().WaterGenerated(), 10);
    EXPECT_TRUE(range.Until([&] { return !bomb; }, 1s));
}

TEST(WaterLayer, ShowsNeighbouringDropletsAsOneBodyWhereTheyAreAtAnyZoom)
{
    Range range(Nothing);
    for (const float x : {5.0F, 6.8F})
        Drop(x, 3).Get<Body>()->kinematic = true;
    range.Run(0.5s);

    for (const float size : {18.0F, 9.0F}) {
        Camera::Main()->orthographicSize = size;
        const Bitmap picture = range.Screenshot();
        const auto isWater = [&](Vec2 place) { return picture.At(range.hand.Pixel(place)).r < 0.4F; };
        // The point halfway between the droplets has to look like water. The two mirrored points
        // would show it if the picture were flipped sideways or upside down.
        EXPECT_TRUE(isWater({5.9F, 3}));
        EXPECT_FALSE(isWater({-5.9F, 3}));
        EXPECT_FALSE(isWater({5.9F, -3}));
    }
}

} // namespace
} // namespace zelmo
