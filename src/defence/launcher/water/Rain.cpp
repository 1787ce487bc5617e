/*
 * Makes water fall from two timed sources. The cloud switches between regaining water and spending
 * it tick by tick, with a touch starting the rain and a lack of water ending it. The other source
 * runs on a timer alone and stores no water.
 */
#include "defence/launcher/water/Rain.h"

#include "core/input/InputListener.h"
#include "core/widgets/ProgressBar.h"
#include "defence/creeps/objects/Attributes.h"
#include "defence/launcher/water/DropletGenerator.h"
#include "engine/scene/Time.h"

namespace zelmo {

void RainCloud::InitStates()
{
    AddState({.name = States::Idle, .OnStateBegin = [this] { attr_basic->waterRegenEnabled = true; }});
    AddState({.name = States::Rain,
              .OnStateBegin = &RainCloud::RainBegin,
              .OnStateUpdate = &RainCloud::RainUpdate});
}

void RainCloud::OnStart()
{
    dropletGenerator = Get<DropletGenerator>();
    attr_basic = Get<Attribute_Basic>();
    if (!inputListener)
        inputListener = Get<InputListener>();
    inputListener->OnFingerDown.Add(*this, &RainCloud::Input_OnFingerDown);
    waterMeter = Object().GetInChildren<ProgressBar>();
    if (waterMeter)
        waterMeter->Initialize(static_cast<float>(attr_basic->waterMax),
                               static_cast<float>(attr_basic->Water()));
    GotoState(States::Idle);
}

void RainCloud::OnUpdate()
{
    StateMachineObject::OnUpdate();
    if (waterMeter)
        waterMeter->SetCurrentValue(static_cast<float>(attr_basic->Water()));
}

bool RainCloud::Input_OnFingerDown()
{
    GotoState(States::Rain);
    return true;
}

void RainCloud::RainBegin()
{
    // The first drops fall one tick after the touch.
    tickTimer = tickTime;
    attr_basic->waterRegenEnabled = false;
}

void RainCloud::RainUpdate()
{
    tickTimer -= Time::Delta();
    if (tickTimer > 0)
        return;
    if (HasWaterForTick()) {
        dropletGenerator->Shower(numDropsPerTick, baseInitialVelocity);
        // Adding keeps the overshoot: with ticks of 0.1 and frames of 0.03, the fourth frame
        // reaches -0.02 and the next tick starts from 0.08.
        tickTimer += tickTime;
        attr_basic->SetWater(attr_basic->Water() - numDropsPerTick);
    }
    // Less than a full tick's water stays behind: 5 units at 2 a tick end with 1 left.
    if (!HasWaterForTick())
        GotoState(States::Idle);
}

bool RainCloud::HasWaterForTick() const
{
    return attr_basic->Water() >= numDropsPerTick;
}

void RainMaker::OnStart()
{
    dropletGenerator = Get<DropletGenerator>();
    timer = frequency;
}

void RainMaker::OnUpdate()
{
    constexpr Vec3 Direction{-1, 1, 0};
    timer -= Time::Delta();
    // The total is tested before the spray is added. With 10 drops a spray and a limit of 20,
    // totals of 0, 10 and 20 pass, so it ends at 30.
    if (timer > 0 || (maxDrops != -1 && totalDrops > maxDrops))
        return;
    dropletGenerator->Shower(numDrops, Direction);
    timer += frequency;
    totalDrops += numDrops;
}

} // namespace zelmo
