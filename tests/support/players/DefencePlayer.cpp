/*
 * Plays levels by choosing a target, pumping the balloon to a fitting stage and throwing it, over
 * and over while the level is in play. A target is an object with an offset, a stage and a
 * velocity, picked afresh for each throw from what the scene holds. The hand does the touching and
 * works out the stroke, while this code decides where and when. Whole levels and games are loops
 * around that single throw, with waits on the level's state between them.
 */
#include "support/players/DefencePlayer.h"

#include "core/input/InputListener.h"
#include "defence/Dimensions.h"
#include "defence/creeps/enemies/Character_FirePrince.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/plants/Character_LeafyPlantoid.h"
#include "defence/creeps/plants/Character_PalmPlantoid.h"
#include "defence/level/buildings/Buckets.h"
#include "defence/level/menus/Controller_Chalkboards.h"
#include "defence/level/objectives/LearnFillTarget.h"
#include "defence/level/objectives/UntimedLevels.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "support/app/AppPhone.h"

namespace zelmo {

namespace {

// Seconds of gameplay after which throwing stops, so that a level which can't be won does not hold
// the test forever.
constexpr float LongestLevel = 300;
/// Creeps to the left of this are still coming into view; pools are laid here for them to walk into.
constexpr float EntryX = -dimensions::ViewHalfWidth + 4;
constexpr int PoolStage = 3;

// The point thrown at is the object's position plus lead and height. The defaults suit a standing
// plant or bucket: stage 3, aimed 2.5 units above its position.
struct Aim {
    Ref<SceneObject> object;
    int stage = 3;
    float height = 2.5F;
    float lead = 0; ///< how far to the right of the object
    Vec2 velocity{0};
};

bool Threatens(const Character& creep)
{
    return creep.Attr_character().team == Team::Combustible && creep.Attr_character().Health() > 0;
}

/// The ground before a creep that is on its way into view.
std::optional<Aim> AimAtEntry()
{
    // The lead cancels the creep's own x, so the balloon lands at EntryX wherever the creep is.
    // One that is 1.5 units short of EntryX gets a lead of 1.5.
    for (const Character* creep : Scene::FindAll<Character>()) {
        const float x = creep->Object().Position().x;
        if (Threatens(*creep) && x < EntryX && creep->IsInState(Character::States::Walk))
            return Aim{.object = creep->Object(), .stage = PoolStage, .height = 0, .lead = EntryX - x};
    }
    return std::nullopt;
}

/// The creep in view that is nearest to the gates.
std::optional<Aim> AimAtCreep(float leastX)
{
    // Creeps advance to the right, so the greatest x is the nearest to the gates.
    const Character* nearest = nullptr;
    for (const Character* creep : Scene::FindAll<Character>()) {
        const float x = creep->Object().Position().x;
        if (Threatens(*creep) && x > leastX && (!nearest || x > nearest->Object().Position().x))
            nearest = creep;
    }
    if (!nearest)
        return std::nullopt;
    const float health = nearest->Attr_character().Health();
    const bool moving = !nearest->IsInState(Character::States::Idle);
    // Stronger creeps get a bigger balloon. The bounds belong to the lower stage: health 41 takes
    // stage 4, 40 takes 3, 12 takes 2 and 5 takes 1. An idle creep stands still, so its track
    // speed must not be led.
    return Aim{.object = nearest->Object(),
               .stage = health > 40   ? 4
                        : health > 12 ? 3
                        : health > 5  ? 2
                                      : 1,
               .velocity = {moving ? nearest->trackAttributes.speed : 0, 0}};
}

template <class Kind, class Wants>
std::optional<Aim> AimAtFirst(Wants wantsWater)
{
    for (Kind* candidate : Scene::FindAll<Kind>())
        if (wantsWater(*candidate))
            return Aim{.object = candidate->Object()};
    return std::nullopt;
}

// The order is the priority: creeps come before targets to fill, and plants and buckets get water
// only when no creep is in view. Nothing to water gives an empty result.
std::optional<Aim> ChooseAim(bool laysPools)
{
    if (auto entry = laysPools ? AimAtEntry() : std::nullopt)
        return entry;
    if (auto creep = AimAtCreep(EntryX))
        return creep;
    for (const auto* target : Scene::FindAll<LearnFillTarget>())
        if (!target->IsComplete())
            return Aim{.object = target->Object(), .stage = target->balloonStageForToggle, .height = 4};
    if (auto flower = AimAtFirst<Character_FlowerPlantoid>([](auto& it) {
            return it.IsInState(Character_FlowerPlantoid::States::Idle) ||
                   it.IsInState(Character_FlowerPlantoid::States::Burning);
        }))
        return flower;
    if (auto bucket = AimAtFirst<Building_LeakyBucket>([](auto& it) { return !it.IsFull(); }))
        return bucket;
    if (auto leafy = AimAtFirst<Character_LeafyPlantoid>([](auto& it) {
            return it.GrowthStage() < 4 && !it.IsInState(Character_LeafyPlantoid::States::Destroyed);
        }))
        return leafy;
    return AimAtFirst<Character_PalmPlantoid>([](auto& it) { return !it.isFullyGrown(); });
}

} // namespace

DefencePlayer::DefencePlayer(AppPhone& phone) : phone(phone), hand(phone) {}

void DefencePlayer::Tap(std::string_view path)
{
    const auto& listener = phone.Get<InputListener>(path);
    phone.TapAt(listener.inputCamera->WorldToScreen(listener.Object().Position()));
}

bool DefencePlayer::LevelIsIn(StateName state) const
{
    return LevelController::Find()->IsInState(state);
}

bool DefencePlayer::WatchIntro()
{
    if (!phone.Until([this] { return phone.Shows("Stage/TutorialPanel"); }))
        return false;
    phone.Step();
    // The number of pages differs between levels, so it goes on until the panel no longer offers a
    // next one.
    while (phone.Shows("TutorialPanel/NextButton")) {
        Tap("TutorialPanel/NextButton");
        phone.Step();
    }
    Tap("TutorialPanel/EndButton");
    return phone.Until([this] { return LevelIsIn(LevelController::States::Gameplay); });
}

void DefencePlayer::Throw()
{
    // With no balloon ready or nothing to aim at, one step must still run, or PlayUntil would loop
    // without time passing.
    std::optional<Aim> aim = hand.ReadyBalloon() ? ChooseAim(laysPools) : std::nullopt;
    if (!aim)
        return phone.Step();
    // Some launchers show no pump, and then the balloon is thrown as it is. If pumping fails, the
    // next call starts over with a new balloon and aim.
    if (phone.Shows("StagedPump") && !hand.PumpTo(aim->stage))
        return;
    phone.Run(Phone::Duration(hesitation));
    // Pumping and hesitating take time in which the target may have moved, died or been filled, so
    // the aim is chosen again. The stage stays as pumped, even if the new target would want
    // another.
    aim = ChooseAim(laysPools);
    if (!aim)
        return;
    // Scatter acts along x only: a lead of 2 with a scatter of 0.5 lands between 1.5 and 2.5 to
    // the right of the object.
    const Vec2 offset{aim->lead + chance.Range(-scatter, scatter), aim->height};
    const Vec2 target = Vec2(aim->object->Position()) + offset;
    if (lobs)
        hand.LobAt(target, aim->velocity);
    else
        hand.FlickAt(target, aim->velocity);
}

void DefencePlayer::PlayUntil(const std::function<bool()>& done)
{
    // The condition is looked at between throws, so a throw under way is finished first.
    while (LevelIsIn(LevelController::States::Gameplay) && !done())
        Throw();
}

bool DefencePlayer::PlayLevel()
{
    // The intro is tapped through only if play has not begun. A level that is already in play is
    // taken up where it stands.
    if (LevelController::Find()->TimeInGameplay() == 0 && !LevelIsIn(LevelController::States::Gameplay) &&
        !WatchIntro())
        return false;
    PlayUntil([] { return LevelController::Find()->TimeInGameplay() > LongestLevel; });
    const bool finished = phone.Until([this] { return LevelIsIn(LevelController::States::Finish); });
    phone.Run(1s);
    // The board is read only once the level has finished; a level that never got there counts as
    // lost.
    return finished && phone.Get<Controller_Chalkboards>("LevelComplete").Victory;
}

bool DefencePlayer::PlayGame()
{
    // A scene without a level controller means that the game has been left.
    while (LevelController::Find()) {
        // The name is kept from before the tap, because a new name is the sign that the next scene
        // has opened.
        const std::string level = SceneLoader::CurrentName();
        if (!PlayLevel())
            return false;
        Tap("ContinueRollout");
        if (!phone.Until([&] { return SceneLoader::CurrentName() != level; }))
            return false;
    }
    return true;
}

} // namespace zelmo
