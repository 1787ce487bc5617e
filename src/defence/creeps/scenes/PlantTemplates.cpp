/*
 * Assembles the plants and the blocker from shared parts and hands them out as named templates. A
 * builder starts with AddPlant, which sets up sprite, attributes, character, body and animation;
 * water parts, layers and obstacles follow, since some of them read or shift what it made. The
 * numbers come from tuning::Rules(), so the rules have to load before a plant is built. Growth
 * stages are filled here with weapon or obstacle templates, and callbacks registered on the
 * character keep the water bar in step with its state.
 */
#include "core/input/InputListener.h"
#include "core/widgets/ProgressBar.h"
#include "defence/Dimensions.h"
#include "defence/creeps/ai/UnitAIControllers.h"
#include "defence/creeps/animation/PlantAnimControllers.h"
#include "defence/creeps/plants/Character_Blocker.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/plants/Character_LeafyPlantoid.h"
#include "defence/creeps/plants/Character_PalmPlantoid.h"
#include "defence/creeps/scenes/UnitParts.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/track/MovementController.h"
#include "defence/creeps/track/TrackObstacleData.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"
#include "defence/launcher/scenes/WeaponTemplates.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Collider.h"

namespace zelmo::units {

namespace {

/// Where the art has the crown of a full-grown palm, and the blocker's plant.
constexpr Vec2 CanopyCentre{-0.8F, 11.6F};
constexpr Vec2 CanopySize{8, 2.4F};
constexpr float BlockerPlantAside = 3;

// The attributes and the character must both exist before AddBody, which fills in the two of them
// and adds the box. The animation controller goes on last, when the values are in place. The
// returned character lets the caller set what only its kind has.
template <class Kind, class Animation>
Kind& AddPlant(SceneObject& unit, std::string_view sheet, const tuning::Unit& tuning)
{
    AddSprite(unit, sheet);
    auto& attributes = unit.Add<Attribute_Character>();
    auto& plant = unit.Add<Kind>();
    AddBody(plant, attributes, Team::Plantoid, tuning);
    AddDamageTint(plant);
    unit.Add<Animation>();
    return plant;
}

/// Lets the plant be watered, and shows how much it holds.
ProgressBar& AddThirst(SceneObject& unit)
{
    AddWaterIntake(unit);
    // The reach is as wide as the plant's own box, so AddPlant must have run first: without the
    // box there is no size to read.
    AddPuddleReach(unit, unit.Get<BoxCollider>()->size.x);
    return AddBar(unit, "ProgressBar");
}

// Both ends of the range count: Large to Extra_Large lists those two sizes, while Small to
// Extra_Large lists four. A smallest above the largest would leave the list empty. Only the
// Combustible team is held up.
void BlockCreeps(SceneObject& object, Size smallest, Size largest)
{
    auto& obstacle = object.Add<TrackObstacleData>();
    obstacle.TeamsToBlock = {Team::Combustible};
    for (const Size size : {Size::Small, Size::Medium, Size::Large, Size::Extra_Large})
        if (size >= smallest && size <= largest)
            obstacle.SizesToBlock.push_back(size);
}

/// Takes the bar away once the plant is in a state in which water is of no more use to it.
void HideBarIn(Character& plant, ProgressBar& bar, std::vector<StateName> states)
{
    // The list of states is copied into the callback because the parameter is gone by the time a
    // state begins. The bar is only ever switched off here; nothing in this callback brings it
    // back.
    plant.Register_OnStateBegan(bar, [&plant, &bar, states] {
        if (std::ranges::count(states, plant.CurrentState()) > 0)
            bar.Object().SetActive(false);
    });
}

void CheerAtEachGrowth(StagedPlantoid& plant)
{
    plant.NotifyGrowthStageUpdate.Add(plant,
                                      [] { SoundManager_DF::Play(SoundManager_DF::SoundType::LI_Cheer); });
}

void BuildFlower(SceneObject& unit)
{
    auto& flower = AddPlant<Character_FlowerPlantoid, AnimController_FlowerPlantoid>(unit, "flower",
                                                                                     tuning::Rules().flower);
    flower.burningConditionToApply = BurningCondition("FlowerFire", tuning::Rules().flowerFire);
    unit.Get<Attribute_Character>()->waterMax = tuning::Rules().flowerWater;
    unit.Add<AIController_FlowerPlantoid>();
    unit.Add<MovementController>();
    AddLayer(unit, "FireLayer", 1, "conditions", "burning");
    HideBarIn(flower, AddThirst(unit), {Character_FlowerPlantoid::States::Grow, Character::States::Dying});
}

void BuildDancingFlower(SceneObject& unit)
{
    // Everything is shared with the ordinary flower, so a change to BuildFlower reaches this one
    // too. The flag has to be cleared afterwards, as the character does not exist before.
    BuildFlower(unit);
    unit.Get<Character_FlowerPlantoid>()->bRunToSafety = false;
}

void BuildLeafyPlant(SceneObject& unit)
{
    auto& plant =
        AddPlant<Character_LeafyPlantoid, AnimController_LeafyPlantoid>(unit, "leafy", tuning::Rules().leafy);
    // Stages count from 1, so the first rule goes to growthStages[1] and entry 0 keeps its
    // defaults. The water a stage starts with does not count towards growing: with 2 at the start
    // and 5 to grow, the maximum becomes 7 and the plant still needs 5 more.
    for (int stage = 1; const auto& [toGrow, atStart, perSecond] : tuning::Rules().leafyStages) {
        plant.growthStages.at(stage) = {
            .waterToGrow = toGrow,
            .water = {.waterMax = atStart + toGrow, .waterInitial = atStart, .waterRegenAmount = perSecond},
            .weaponTemplate = launcher::LeafyWeapon(stage)};
        ++stage;
    }
    BlockCreeps(unit, Size::Small, Size::Extra_Large);
    HideBarIn(plant, AddThirst(unit), {Character::States::Destroyed});
    AddConditionDisplay(unit);
    CheerAtEachGrowth(plant);
}

// The builder runs later, when the template is instantiated, so it captures the sizes and the flag
// by value.
Template PalmObstacle(std::string name, Size smallest, Size largest, bool popsBalloon)
{
    return {std::move(name), [=](SceneObject& object) {
                object.Add<BalloonCollisionData>().popsBalloon = popsBalloon;
                BlockCreeps(object, smallest, largest);
            }};
}

void ShowBarWhileThirsty(Character_PalmPlantoid& roots, ProgressBar& bar)
{
    // The bar shows while the roots idle with growth left, and again once they are Destroyed, when
    // water counts towards reviving them. Unlike HideBarIn, this can switch the bar back on.
    const auto refresh = [&roots, &bar] {
        const bool growing = roots.IsInState(Character_PalmPlantoid::States::Idle) && !roots.isFullyGrown();
        bar.Object().SetActive(growing || roots.IsInState(Character_PalmPlantoid::States::Destroyed));
    };
    roots.Register_OnStateBegan(bar, refresh);
    // Growth is listened to as well as states, because isFullyGrown() takes part in the decision
    // and the last stage must hide the bar.
    roots.NotifyGrowthStageUpdate.Add(bar, refresh);
}

void BuildPalmRoots(SceneObject& unit)
{
    auto& roots = AddPlant<Character_PalmPlantoid, AnimController_PalmPlantoid>(unit, "palm_roots",
                                                                                tuning::Rules().palmRoots);
    roots.waterRequiredToRez = tuning::Rules().palmWaterToRevive;
    for (int stage = 1; const auto& [toGrow, health, largestBlocked] : tuning::Rules().palmStages) {
        // The name is made before the index is stepped on, so "PalmRootsObstacle1" belongs to
        // growthStages[1].
        const std::string name = "PalmRootsObstacle" + std::to_string(stage);
        roots.growthStages.at(stage++) = {.water = {.waterMax = toGrow},
                                          .healthMax = health,
                                          .obstacleDataTemplate =
                                              PalmObstacle(name, Size::Small, largestBlocked, true)};
    }
    AddLayer(unit, "RootsMidPlane", -1, "palm_roots");
    AddLayer(unit, "RootsBackPlane", -2, "palm_roots");
    ShowBarWhileThirsty(roots, AddThirst(unit));
    AddConditionDisplay(unit);
    CheerAtEachGrowth(roots);
}

void BuildPalmTree(SceneObject& unit)
{
    auto& tree = AddPlant<Character_PalmPlantoidTree, AnimController_PalmPlantoidTree>(
        unit, "palm_tree", tuning::Rules().palmTree);
    // The obstacle is the same at whatever stage the tree is, entry 0 included. It lets Small and
    // Medium creeps by, whereas the roots block from Small up to the size their stage names.
    for (auto& stage : tree.growthStages)
        stage.obstacleDataTemplate = PalmObstacle("PalmTreeObstacle", Size::Large, Size::Extra_Large, false);
    tree.growthStages.back().canopyCollisionEnabled = true;

    // The canopy is a child with its own trigger box, apart from the box that AddBody fits to the
    // tree, so balloons can meet the crown separately.
    SceneObject& canopy = unit.AddChild("CanopyCollision").At(CanopyCentre.x, CanopyCentre.y);
    canopy.Add<BoxCollider>(Vec3(CanopySize, dimensions::ColliderDepth)).isTrigger = true;
    canopy.Add<BalloonCollisionData>();
}

// The tree comes first, which puts it behind its roots.
void BuildPalm(SceneObject& palm)
{
    BuildPalmTree(palm.AddChild("PalmTree"));
    BuildPalmRoots(palm.AddChild("PalmRoots"));
}

void BuildBlockerPlant(SceneObject& unit)
{
    auto& plant = AddPlant<Character_BlockerPlantoid, AnimController_BlockerPlantoid>(
        unit, "blocker_plant", tuning::Rules().blockerPlant);
    plant.blocker = Blocker();
    plant.blockerCost = tuning::Rules().blockerCost;
    plant.cooldown = tuning::Rules().blockerCooldown;
    // The plant can hold just the price of one blocker, so a full bar means that one can be paid
    // for.
    unit.Get<Attribute_Character>()->waterMax = tuning::Rules().blockerCost;
    unit.Add<InputListener>().zPriority = true;

    SceneObject& bar = AddThirst(unit).Object();
    bar.SetLocalPosition(bar.LocalPosition() + Vec3(BlockerPlantAside, 0, 0));
    // This must come after AddThirst, whose WaterSweeper child brings a box of its own that has to
    // move too. FitBox centres the plant's box at x = 0, and the shift takes it to 3; a box added
    // later would stay behind.
    for (BoxCollider* box : unit.GetAllInChildren<BoxCollider>())
        box->centre.x += BlockerPlantAside;
}

} // namespace

void BuildBlocker(SceneObject& unit)
{
    // AddThirst is not called for a blocker, so it gets neither water intake nor a bar. Its time
    // is limited by the lifetime from the rules.
    AddPlant<Character_Blocker, AnimController_Blocker>(unit, "blocker", tuning::Rules().blocker).lifetime =
        tuning::Rules().blockerLifetime;
    BlockCreeps(unit, Size::Small, Size::Extra_Large);
    AddConditionDisplay(unit);
}

Template Flower()
{
    return {"Flower", BuildFlower};
}

Template DancingFlower()
{
    return {"DancingFlower", BuildDancingFlower};
}

Template LeafyPlant()
{
    return {"LeafyPlant", BuildLeafyPlant};
}

Template Palm()
{
    return {"Palm", BuildPalm};
}

Template Blocker()
{
    return {"Blocker", BuildBlocker};
}

Template BlockerPlant()
{
    return {"BlockerPlant", BuildBlockerPlant};
}

} // namespace zelmo::units
