/*
 * Turns health and water notifications into sprite colours. damageColor is the resting tint, kept
 * up to date by the health handler, and the Idle state shows it. A flicker switches between that
 * tint and flickerColor until its count is full, then goes back to Idle.
 */
#include "defence/creeps/objects/DamageTinter.h"

#include "defence/level/buildings/Building.h"
#include "engine/draw/SpriteRenderer.h"

namespace zelmo {

namespace {

constexpr Color HurtColor{1, 0, 0, 1};
constexpr int SwitchesPerFlicker = 6;

} // namespace

Color DamageTinter::CurrentColor() const
{
    return sprite ? sprite->color : White;
}

void DamageTinter::Clear()
{
    damageColor = White;
    GotoState(States::Idle);
    // Shown directly as well, so that the white does not depend on a change of state.
    ShowDamageColor();
}

void DamageTinter::InitStates()
{
    AddState({.name = States::Idle, .OnStateBegin = &DamageTinter::ShowDamageColor});
    AddState({.name = States::Flicker,
              .OnStateBegin = &DamageTinter::FlickerBegin,
              .OnStateUpdate = &DamageTinter::FlickerUpdate,
              .OnStateEnd = &DamageTinter::ShowDamageColor});
}

void DamageTinter::OnStart()
{
    sprite = Get<SpriteRenderer>();
    if (auto* attributes = Get<Attribute_Basic>()) {
        attributes->NotifyHealthUpdate.Add(*this, &DamageTinter::handleHealthUpdate);
        attributes->NotifyWaterUpdate.Add(*this, &DamageTinter::handleWaterUpdate);
    }
    if (auto* building = Get<Building>())
        building->OnBuildingDestroyed.Add(*this, &DamageTinter::HandleDestroyed);
}

void DamageTinter::handleHealthUpdate(Attribute_Basic& sender, float health, float delta)
{
    if (health <= 0)
        return;
    // Green and blue shrink with the health: 25 of 100 gives {1, 0.25, 0.25, 1}.
    const float left = health / sender.health_max;
    damageColor = {1, left, left, 1};
    ShowDamageColor();
    if (delta != 0)
        Flicker(delta > 0 ? absorbColor : HurtColor);
}

void DamageTinter::handleWaterUpdate(Attribute_Basic&, int, int delta)
{
    if (delta > 0)
        Flicker(absorbColor);
}

void DamageTinter::HandleDestroyed()
{
    GotoState(States::Idle);
    // Comes after the change to Idle, which would otherwise paint the damage tint over the black.
    SetCurrentColor(Black);
}

void DamageTinter::Flicker(Color color)
{
    // Leaving through Idle ends a flicker that is still running, so the new one begins with its
    // own colour and a count of 0.
    GotoState(States::Idle);
    flickerColor = color;
    GotoState(States::Flicker);
}

void DamageTinter::FlickerBegin()
{
    SetCurrentColor(flickerColor);
    flickerTimer.Start(flickerDelay);
    flickerCount = 0;
}

void DamageTinter::FlickerUpdate()
{
    if (!flickerTimer.Tick())
        return;
    SetCurrentColor(CurrentColor() == damageColor ? flickerColor : damageColor);
    flickerTimer.Start(flickerDelay);
    // With a delay of 0.1 the six switches take about 0.6 seconds. The sixth lands on
    // flickerColor, and entering Idle puts the damage tint back.
    if (++flickerCount >= SwitchesPerFlicker)
        GotoState(States::Idle);
}

void DamageTinter::SetCurrentColor(Color color)
{
    if (sprite)
        sprite->color = color;
}

} // namespace zelmo
