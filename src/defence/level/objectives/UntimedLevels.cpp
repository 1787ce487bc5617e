/*
 * Ends levels in answer to events from their characters. The fire prince's state changes lead to a
 * win, or to a routine that waits for his animation before it declares the loss. The plant level
 * checks its whole list again whenever a staged plant reports growth.
 */
#include "defence/level/objectives/UntimedLevels.h"

#include "defence/creeps/enemies/Character_FirePrince.h"
#include "defence/creeps/plants/StagedPlantoid.h"
#include "engine/draw/SpriteClips.h"

namespace zelmo {

void LevelController_FirePrince::OnStart()
{
    LevelController::OnStart();
    firePrince = Scene::FindFirst<Character_FirePrince>();
    if (firePrince)
        firePrince->Register_OnStateBegan(*this, &LevelController_FirePrince::HandlePrinceState);
}

void LevelController_FirePrince::HandlePrinceState(const State& state, const State*)
{
    // Late in the frame, so that the killing blow is reported ahead of the level's end.
    if (state.name == Character_FirePrince::States::Dying)
        After(0, [this] { Win("You_win"); });
    else if (state.name == Character_FirePrince::States::Explode)
        Start(LoseAfterExplosion());
}

Routine LevelController_FirePrince::LoseAfterExplosion()
{
    const Ref<SpriteClips> sprite = firePrince->Object().GetInChildren<SpriteClips>();
    // The reference is tested again in each frame, so the wait also ends if the sprite goes away.
    // Without a sprite the loss follows at once.
    while (sprite && sprite->IsPlaying())
        co_await NextFrame();
    Lose("You_lose");
}

bool LevelController_PlantoidGrowth::PlantoidGrowthCondition::IsMet() const
{
    // A plant that is gone fails its condition. The test must stay ahead of the cast, which
    // dereferences the reference.
    if (!plantoid)
        return false;
    const auto* staged = dynamic_cast<const StagedPlantoid*>(&*plantoid);
    return !staged || staged->GrowthStage() >= successGrowthStage;
}

void LevelController_PlantoidGrowth::OnStart()
{
    LevelController::OnStart();
    for (const PlantoidGrowthCondition& condition : growthConditions)
        if (auto* staged = dynamic_cast<StagedPlantoid*>(&*condition.plantoid))
            staged->NotifyGrowthStageUpdate.Add(*this, &LevelController_PlantoidGrowth::CheckConditions);
}

void LevelController_PlantoidGrowth::CheckConditions()
{
    if (std::ranges::all_of(growthConditions, &PlantoidGrowthCondition::IsMet))
        Win("You_win");
}

} // namespace zelmo
