/*
 * Plays out the life of each creep kind in a CreepField: walking, fighting, being soaked, paused
 * and killed. Creeps walk towards greater x, where the gates stand, and the tests wait for a state
 * of the unit before they check health, clips or messages. Units that may be destroyed on the way
 * are held in a Ref, which turns false when that happens. Many expected values come from
 * tuning::Rules(), so they follow a change of the tuning.
 */
#include "CreepField.h"
#include "core/widgets/ProgressBar.h"
#include "defence/creeps/animation/CreepAnimControllers.h"
#include "defence/creeps/enemies/Character_Charger.h"
#include "defence/creeps/enemies/Character_Fighter.h"
#include "defence/creeps/enemies/Character_FirePrince.h"
#include "defence/creeps/enemies/Character_Puffer.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/water/Droplet.h"
#include "engine/draw/SpriteClips.h"

namespace zelmo {
namespace {

float HealthOf(const TrackObject& object)
{
    return object.Attr_character().Health();
}

const std::string& ClipOf(const Component& unit)
{
    return unit.Get<SpriteClips>()->CurrentClip();
}

TEST(AnimController, OnlyTheLastPlayHearsTheEndOfItsClipAndAHeldClipEndsAfterTheResume)
{
    CreepField field;
    SceneObject& puppet = field.Layer().AddChild("Puppet");
    puppet.Add<SpriteClips>("defence/imp");
    auto& animation = puppet.Add<AnimController_Imp>();
    field.Step();

    std::vector<std::string> heard;
    animation.Play("spawn", animation, [&] { heard.emplace_back("first"); });
    // The second Play replaces the first one's listener although the clip is the same.
    animation.Play("spawn", animation, [&](const std::string& clip) { heard.push_back("second " + clip); });
    animation.OnPause();
    // The clip would have ended within these 3 s if the pause did not hold it.
    field.Run(3s);
    EXPECT_THAT(heard, testing::IsEmpty());

    animation.OnResume();
    ASSERT_TRUE(field.Until([&] { return !heard.empty(); }));
    // One more second gives a late or repeated call time to show up.
    field.Run(1s);
    EXPECT_THAT(heard, testing::ElementsAre("second spawn"));
}

TEST(Fighter, EveryKindWalksUpToTheGatesAndStrikesThem)
{
    for (const Template& kind : {units::Imp(), units::Infantry(), units::FireDude(), units::Hank()}) {
        SCOPED_TRACE(kind.Name());
        CreepField field;
        // The cast holds because each kind in the list is a Character_Fighter.
        auto& fighter = static_cast<Character_Fighter&>(field.Release(kind, 12, 2));
        fighter.idleLockMax = 0;
        const float gatesHealth = HealthOf(field.Gates());

        ASSERT_TRUE(field.UntilState(fighter, Character_Fighter::States::Walk));
        ASSERT_TRUE(field.UntilState(fighter, Character_Fighter::States::Fight));
        // The fighter stops with its front edge at the near edge of the gates, so its width
        // matters, not its centre.
        EXPECT_NEAR(fighter.GetBounds().max.x, field.Gates().GetBounds().min.x, 0.2);
        // The first strike lands between 0.7 s and 0.8 s after the fight begins, and the second
        // has landed by 1.9 s.
        field.Run(0.7s);
        EXPECT_EQ(HealthOf(field.Gates()), gatesHealth);
        field.Run(0.1s);
        EXPECT_EQ(HealthOf(field.Gates()), gatesHealth - fighter.AttackDamage);
        field.Run(1.1s);
        EXPECT_EQ(HealthOf(field.Gates()), gatesHealth - 2 * fighter.AttackDamage);
    }
}

TEST(Fighter, IgnoresWhatIsBehindItAndWalksOnWhenTheObstacleFalls)
{
    CreepField field;
    auto& behind = field.Place(units::Blocker(), -3);
    const Ref<Character> ahead = field.Place(units::Blocker(), 3);
    // With 1 health left, the blocker ahead falls quickly to the imp's strikes.
    ahead->Attr_character().SetHealth(1);
    auto& imp = field.Release(units::Imp(), 0);

    // The imp has the blocker in reach from the start, so its first Walk comes after the blocker
    // has fallen. The one behind keeps its full health.
    ASSERT_TRUE(field.UntilState(imp, Character::States::Walk));

    EXPECT_FALSE(ahead);
    EXPECT_EQ(HealthOf(behind), tuning::Rules().blocker.health);
}

TEST(Fighter, StandsStillInAPause)
{
    CreepField field;
    auto& imp = field.Release(units::Imp(), 0);
    ASSERT_TRUE(field.UntilState(imp, Character::States::Walk));
    const float x = imp.Object().Position().x;

    field.PauseFor(3s);
    field.Run(1s);

    // Only the second after the pause moves the imp: one second times its speed.
    EXPECT_NEAR(imp.Object().Position().x, x + tuning::Rules().imp.speed, 0.1);
}

TEST(Fighter, IsPutOutByWaterAndScoresOnce)
{
    CreepField field;
    const Ref<Character> imp = field.Release(units::Imp(), 0);
    std::vector<SceneObject*> killers;
    Character::OnCharacterDeath->Add(field,
                                     [&](Character&, SceneObject* killer) { killers.push_back(killer); });

    // The two droplets too many arrive when the imp is already dying. They must not score, call
    // the death listeners or send another health message.
    field.Soak(*imp, static_cast<int>(tuning::Rules().imp.health) + 2);

    EXPECT_EQ(imp->GetCurrentStateName(), "dying");
    ASSERT_EQ(killers.size(), 1);
    EXPECT_TRUE(killers.front() && killers.front()->Get<Droplet>());
    EXPECT_EQ(field.Level().GetScoreByType(LevelController::ScoreType::UNIT_KILL),
              tuning::Rules().imp.points);
    // The dying imp stays for about 2 s: it is still there after 1.9 s and gone after 2.1 s.
    field.Run(1.9s);
    EXPECT_TRUE(imp);
    field.Run(0.2s);
    EXPECT_FALSE(imp);
    EXPECT_EQ(field.Messages("ObjectEvent_HP").size(), tuning::Rules().imp.health);
    EXPECT_THAT(field.Messages("ObjectEvent_Destroyed"), testing::IsEmpty()) << "its health is 0, not below";
}

TEST(Fighter, FlinchesByTheSizeOfTheBalloonThatFallsOnIt)
{
    // Stage 1 is too small to interrupt the walk, stage 2 gives the medium reaction and stage 4
    // the heavy one.
    const std::pair<int, const char*> cases[] = {{1, "walk"}, {2, "hit med"}, {4, "hit heavy"}};
    for (const auto& [stage, clip] : cases) {
        SCOPED_TRACE(stage);
        CreepField field;
        auto& hank = field.Release(units::Hank(), 0);
        ASSERT_TRUE(field.UntilState(hank, Character::States::Walk));
        // The extra health lets Hank survive the largest balloon, so that his reaction can be
        // seen. The maximum is raised first, so that 500 does not exceed it.
        hank.Attr_character().health_max = 500;
        hank.Attr_character().SetHealth(500);

        const int balloonID = field.DropBalloonOn(hank, stage);

        EXPECT_EQ(ClipOf(hank), clip);
        EXPECT_LT(HealthOf(hank), 500);
        EXPECT_TRUE(field.UntilState(hank, Character::States::Walk));
        const auto impacts = field.Messages("ObjectEvent_BalloonImpact");
        // The test must stop on an empty list, since front() below would be undefined.
        ASSERT_FALSE(impacts.empty());
        EXPECT_EQ(impacts.front()["balloonID"], balloonID);
        EXPECT_EQ(impacts.front()["objectID"], hank.ObjectID());
    }
}

TEST(FireDude, TurnsToSmokeAndThenBurnsOut)
{
    CreepField field;
    auto& dude = field.Release(units::FireDude(), 0);
    const auto& fire = field.Get<SpriteClips>("FireDude/VFXSprite");
    ASSERT_TRUE(field.UntilState(dude, Character::States::Walk));
    EXPECT_EQ(fire.CurrentClip(), "walk");
    EXPECT_EQ(field.Get<SpriteClips>("FireDude/Face").CurrentClip(), "walk");

    // At half health the flames turn to smoke, and at a quarter they are hidden.
    dude.Attr_character().SetHealth(tuning::Rules().fireDude.health / 2);
    EXPECT_EQ(fire.CurrentClip(), "smoke_walk");
    dude.Attr_character().SetHealth(tuning::Rules().fireDude.health / 4);
    EXPECT_FALSE(fire.visible);
}

TEST(Charger, RamsThroughWhatIsWeakAndBlowsUpOnWhatIsNot)
{
    CreepField field;
    auto& weak = field.Place(units::LeafyPlant(), 0);
    weak.Attr_character().SetHealth(3);
    const Ref<Character> charger = field.Release(units::Charger(), -10);
    const float gatesHealth = HealthOf(field.Gates());

    ASSERT_TRUE(field.UntilState(*charger, Character_Charger::States::Explode));
    // The plant takes the full damage, even below 0, while the charger pays only the 3 health that
    // the plant had left.
    EXPECT_EQ(HealthOf(weak), 3 - tuning::Rules().charger.damage);
    EXPECT_EQ(HealthOf(*charger), tuning::Rules().charger.health - 3);

    // A fresh value of 5 makes a second hit on the plant visible while the charger drives on to
    // the gates.
    weak.Attr_character().SetHealth(5);
    ASSERT_TRUE(field.UntilState(*charger, Character_Charger::States::Drive));
    EXPECT_EQ(ClipOf(*charger), "drive_damaged");
    ASSERT_TRUE(field.UntilState(*charger, Character_Charger::States::Dying));
    EXPECT_EQ(HealthOf(field.Gates()), gatesHealth - tuning::Rules().charger.damage);
    EXPECT_EQ(HealthOf(weak), 5) << "it was rammed again from afar";
    EXPECT_TRUE(field.Until([&] { return !charger; }));
    // The charger died by its own explosion, which earns no kill score.
    EXPECT_EQ(field.Level().GetScoreByType(LevelController::ScoreType::UNIT_KILL), 0);
}

TEST(Charger, CrawlsForThreeSecondsOfPlayAfterItsLastSoak)
{
    CreepField field;
    auto& charger = field.Release(units::Charger(), -30);
    field.Soak(charger, 1);
    field.Run(2s);
    // The second soak restarts the 3 s. After 2.9 s more of play, 4.9 s after the first soak, the
    // charger still crawls at a tenth of its speed; at 3.1 s it is back to full speed. The pause
    // does not shorten the wait.
    field.Soak(charger, 1);
    field.PauseFor(5s);

    field.Run(2.9s);
    EXPECT_FLOAT_EQ(charger.trackAttributes.speed, tuning::Rules().charger.speed / 10);
    field.Run(0.2s);
    EXPECT_FLOAT_EQ(charger.trackAttributes.speed, tuning::Rules().charger.speed);
    EXPECT_EQ(HealthOf(charger), tuning::Rules().charger.health - 2);
}

TEST(Puffer, DivesOntoTheGatesButNotDuringAPause)
{
    CreepField field;
    const Ref<Character> puffer = field.Release(units::Puffer(), 30);
    const float gatesHealth = HealthOf(field.Gates());
    EXPECT_EQ(puffer->Object().Position().y, dimensions::AirTrackY);
    ASSERT_TRUE(field.UntilState(*puffer, Character_Puffer::States::Dive));

    field.PauseFor(3s);
    EXPECT_EQ(HealthOf(field.Gates()), gatesHealth);
    // The dive takes less than 1.1 s of play. The puffer is used up by its own hit.
    field.Run(1.1s);

    EXPECT_EQ(HealthOf(field.Gates()), gatesHealth - tuning::Rules().puffer.damage);
    EXPECT_FALSE(puffer);
}

TEST(Puffer, KilledInItsDiveDropsNoBomb)
{
    CreepField field;
    const Ref<Character> puffer = field.Release(units::Puffer(), 30);
    const float gatesHealth = HealthOf(field.Gates());
    ASSERT_TRUE(field.UntilState(*puffer, Character_Puffer::States::Dive));
    // The dive is well under way here but has not reached the gates yet.
    field.Run(0.7s);

    field.Soak(*puffer, static_cast<int>(tuning::Rules().puffer.health));
    EXPECT_EQ(puffer->GetCurrentStateName(), "dive") << "it lives on at exactly 0";
    // Unlike the imp, a diving puffer dies only when its health falls below 0. That also sends the
    // one destroyed message, which a unit stopping at exactly 0 does not.
    field.Soak(*puffer, 1);
    field.Run(1s);

    EXPECT_FALSE(puffer);
    EXPECT_EQ(HealthOf(field.Gates()), gatesHealth);
    EXPECT_EQ(field.Messages("ObjectEvent_Destroyed").size(), 1);
}

/// A prince whose five stages last two seconds each.
Character_FirePrince& PlaceQuickPrince(CreepField& field)
{
    // The wrapper changes the stage times while the prince is being built, before he starts. The
    // first entry is skipped and keeps its own time.
    const Template quick("FirePrince", [](SceneObject& holder) {
        auto& stages = holder.AddChild(units::FirePrince()).Get<Character_FirePrince>()->growthStages;
        for (auto& stage : std::span(stages).subspan(1))
            stage.time = 2;
    });
    // Place searches the children, so it finds the prince inside the holder, and the cast holds
    // because he is the only character there.
    return static_cast<Character_FirePrince&>(field.Place(quick, -15));
}

TEST(FirePrince, GrowsSetsPlantsBurningAndExplodes)
{
    CreepField field;
    auto& plant = field.Place(units::LeafyPlant(), 10);
    auto& prince = PlaceQuickPrince(field);
    const ProgressBar& bar = *field.Level().GetProgressBar();
    // The bar covers the whole growth: five stages of 2 s make 10.
    EXPECT_EQ(bar.MaxValue(), 10);

    field.DropBalloonOn(prince, 3);
    ASSERT_TRUE(field.Until([&] { return prince.GrowthStage() == 1; })) << "the hit cancelled his spawn";
    // Plants catch fire at stage 2, not earlier.
    EXPECT_FALSE(plant.Get<Condition_Burning>());
    ASSERT_TRUE(field.Until([&] { return prince.GrowthStage() == 2; }));
    EXPECT_TRUE(plant.Get<Condition_Burning>());
    EXPECT_EQ(ClipOf(prince), "2 grow");

    // Stages 2 to 5 still need 8 s, close to the default limit of 10 s, so the wait gets 15 s.
    ASSERT_TRUE(field.UntilState(prince, Character_FirePrince::States::Explode, 15s));
    EXPECT_EQ(prince.GrowthStage(), 5);
    // Once he is exploding, a hit no longer interrupts him.
    field.DropBalloonOn(prince, 3);
    EXPECT_EQ(prince.GetCurrentStateName(), "explode");
    EXPECT_TRUE(field.Until([&] { return !prince.Get<SpriteClips>()->IsPlaying(); }));
}

TEST(FirePrince, IsHeldBackByWaterAndPausesAndStopsGrowingWhenHeDies)
{
    CreepField field;
    auto& prince = PlaceQuickPrince(field);
    ASSERT_TRUE(field.UntilState(prince, Character_FirePrince::States::Grow));

    field.Soak(prince, 5);
    field.PauseFor(5s);
    // Each droplet costs him 0.1 s of growth: 2.4 s less 0.5 s leaves 1.9, short of the 2 s that
    // the stage needs. After 0.2 s more he stands at 2.1 and has passed into stage 2.
    field.Run(2.4s);
    EXPECT_EQ(prince.GrowthStage(), 1);
    EXPECT_EQ(HealthOf(prince), tuning::Rules().firePrince.health - 5);
    EXPECT_NEAR(field.Level().GetProgressBar()->CurrentValue(), 1.9, 0.05);
    field.Run(0.2s);
    EXPECT_EQ(prince.GrowthStage(), 2);

    field.DropBalloonOn(prince, 3);
    EXPECT_EQ(ClipOf(prince), "2 hitreact");
    prince.Attr_character().SetHealth(0);
    // In 10 s a living prince would have grown through the remaining stages.
    field.Run(10s);
    EXPECT_EQ(ClipOf(prince), "2 dying");
    EXPECT_EQ(prince.GrowthStage(), 2);
}

} // namespace
} // namespace zelmo
