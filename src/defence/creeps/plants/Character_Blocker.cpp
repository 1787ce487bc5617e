/*
 * Lets a plant pay water to put a blocker on the track when it is touched. The blocker becomes the
 * plant's child, and while it stands the plant is not ready and its absorber is off. When the
 * blocker is destroyed it tells the plant through its parent, which turns the absorber on and
 * starts the cooldown. The plant is ready again when that runs out.
 */
#include "defence/creeps/plants/Character_Blocker.h"

#include "core/input/InputListener.h"
#include "core/widgets/ProgressBar.h"
#include "defence/launcher/water/WaterAbsorber.h"

namespace zelmo {

namespace {

constexpr float BlockerAlphaOffset = -0.01F;
constexpr int BlockerLane = 3;

} // namespace

void Character_Blocker::OnStart()
{
    Character::OnStart();
    GotoState(States::Idle);
    // With a lifetime of 0 or less the timer never starts, and its Tick then stays false.
    if (lifetime > 0)
        lifeLeft.Start(lifetime);
}

void Character_Blocker::OnUpdate()
{
    Character::OnUpdate();
    // The pause is tested first, so the timer is not ticked and keeps its remaining time.
    if (!paused && lifeLeft.Tick())
        DestroyObject();
}

void Character_Blocker::OnDestroy()
{
    Character::OnDestroy();
    const SceneObject* parent = Object().Parent();
    // A blocker with no parent, an inactive one or one that is no such plant has nobody to tell.
    if (auto* plant = parent && parent->IsActive() ? parent->Get<Character_BlockerPlantoid>() : nullptr)
        plant->notifyBlockerDestroyed();
}

void Character_Blocker::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    // The base goes first, so its log messages are queued before the object is destroyed.
    Character::handleHealthChanged(sender, health, healthDelta);
    if (health < 0)
        DestroyObject();
}

bool Character_BlockerPlantoid::CanPlaceBlocker() const
{
    return blockerReady && blocker && Attr_character().Water() >= blockerCost;
}

bool Character_BlockerPlantoid::Input_OnFingerDown(int, Vec2)
{
    if (paused || !CanPlaceBlocker())
        return false;

    // Starts from the plant's own attributes, so the blocker keeps its track path and direction.
    // At a plant alpha of 0.5 it is placed at 0.49.
    SpawnAttributes place = trackAttributes.spawnAttributes;
    place.initialAlphaValue = GetTrackAlpha() + BlockerAlphaOffset;
    place.lane = BlockerLane;
    // Calling Init here gives the blocker this place; otherwise its start would use its own spawn
    // attributes.
    Object().AddChild(blocker).Get<Character>()->Init(place);

    Attr_character().SetWater(Attr_character().Water() - blockerCost);
    blockerReady = false;
    EnableAbsorber(false);
    return true;
}

void Character_BlockerPlantoid::notifyBlockerDestroyed()
{
    EnableAbsorber(true);
    cooldownLeft.Start(cooldown);
}

void Character_BlockerPlantoid::OnStart()
{
    Character::OnStart();
    if (!inputListener)
        inputListener = Get<InputListener>();
    if (inputListener)
        inputListener->OnFingerDown.Add(*this, &Character_BlockerPlantoid::Input_OnFingerDown);
    progressBar = Object().Find<ProgressBar>("ProgressBar");
    if (progressBar)
        progressBar->Initialize(static_cast<float>(Attr_character().waterMax), 0);
    ShowWater();
    GotoState(States::Idle);
}

void Character_BlockerPlantoid::OnUpdate()
{
    Character::OnUpdate();
    // A cooldown of 0 makes the plant ready at the next tick outside a pause.
    if (!paused && cooldownLeft.Tick())
        blockerReady = true;
    ShowWater();
}

void Character_BlockerPlantoid::ShowWater()
{
    if (progressBar)
        progressBar->SetCurrentValue(static_cast<float>(Attr_character().Water()));
}

void Character_BlockerPlantoid::EnableAbsorber(bool enable)
{
    if (auto* absorber = Get<WaterAbsorber>())
        absorber->SetEnabled(enable);
}

} // namespace zelmo
