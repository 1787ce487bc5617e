/*
 * Keeps the plants' sprites in line with their characters. OnStart finds the plant and, for most
 * kinds, subscribes to its events; the handlers then choose a clip, often one named after the
 * growth stage. The staged plants share a base that tells growth from wilting and leaves the clips
 * to its subclasses. The blocker's plant is polled every frame instead.
 */
#include "defence/creeps/animation/PlantAnimControllers.h"

#include "defence/creeps/plants/Character_Blocker.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/plants/StagedPlantoid.h"
#include "engine/draw/SpriteClips.h"
#include "engine/platform/Log.h"

namespace zelmo {

void AnimController_FlowerPlantoid::OnStart()
{
    plantoid = Get<Character_FlowerPlantoid>();
    fireSprite = AddLayer("FireLayer");
    if (plantoid) {
        plantoid->NotifyIdle.Add(*this, [this] { Show("idle"); });
        plantoid->NotifyWaterAdded.Add(*this, &AnimController_FlowerPlantoid::HandleWaterAdded);
        plantoid->NotifyGrowth.Add(*this, [this] { Show("grow"); });
        plantoid->NotifyRun.Add(*this, [this] { Show("run"); });
        plantoid->NotifyBurning.Add(*this, [this] { Show("burning", true); });
        plantoid->NotifyDeath.Add(*this, [this] { Show("death"); });
        plantoid->NotifySaved.Add(*this, [this] { Show("cheer"); });
        plantoid->NotifyDance.Add(*this, [this] { Show("dance"); });
    } else {
        Log::Error("FlowerPlantoid AnimController attached to an object without a Character_FlowerPlantoid");
    }
    Show("idle");
}

// By default the fire layer is hidden, so whichever clip follows "burning" also puts out the
// flames.
void AnimController_FlowerPlantoid::Show(std::string_view clip, bool onFire)
{
    Play(clip);
    if (fireSprite)
        fireSprite->visible = onFire;
}

void AnimController_FlowerPlantoid::HandleWaterAdded()
{
    // Water cheers only an idle flower, and more water during the cheer does not restart it.
    if (!plantoid->IsInState(Character_FlowerPlantoid::States::Idle) ||
        (sprite && sprite->IsPlaying("cheer")))
        return;
    Play("cheer", *this, &AnimController_FlowerPlantoid::HandleCheerComplete);
    SoundManager_DF::Play(SoundManager_DF::SoundType::TF_Cheer);
}

void AnimController_FlowerPlantoid::HandleCheerComplete()
{
    // The flower may have left idle during the cheer, and its new clip must then stand.
    if (plantoid->IsInState(Character_FlowerPlantoid::States::Idle))
        Play("idle");
}

void AnimController_StagedPlantoid::OnStart()
{
    plantoid = Get<StagedPlantoid>();
    plantoid->NotifyGrowthStageUpdate.Add(*this, &AnimController_StagedPlantoid::ShowGrowth);
    plantoid->Register_OnStateBegan(*this, &AnimController_StagedPlantoid::FollowState);
    // The events report only changes, so the first stage has to be shown here.
    ShowStage();
}

std::string AnimController_StagedPlantoid::StageClip(std::string_view before, std::string_view after) const
{
    // At stage 2, "FrontSprite_Stage" gives "FrontSprite_Stage2", and an empty text with " idle"
    // gives "2 idle".
    return fmt::format("{}{}{}", before, plantoid->GrowthStage(), after);
}

void AnimController_StagedPlantoid::FollowState()
{
    // The exchange stores the new value and returns the old one, so only a change between idle and
    // not idle picks a clip. A plant that goes from one state other than idle to another keeps its
    // wilted clip.
    const bool wasWilted =
        std::exchange(wilted, !plantoid->IsInState(Character_FlowerPlantoid::States::Idle));
    if (wilted && !wasWilted)
        ShowWilted();
    else if (wasWilted && !wilted)
        ShowStage();
}

void AnimController_LeafyPlantoid::OnStart()
{
    AnimController_StagedPlantoid::OnStart();
    // Replaces the resting clip that the base has just started, and returns to it when the spawn
    // clip ends.
    Play("0 spawn", *this, &AnimController_LeafyPlantoid::ShowStage);
}

void AnimController_LeafyPlantoid::ShowGrowth()
{
    // ShowStage asks for the stage again when the growth clip ends, so it rests in whatever stage
    // is current by then.
    Play(StageClip("", " grow"), *this, &AnimController_LeafyPlantoid::ShowStage);
}

void AnimController_PalmPlantoid::OnCreate()
{
    AnimController::OnCreate();
    midPlane = AddLayer("RootsMidPlane");
    backPlane = AddLayer("RootsBackPlane");
}

void AnimController_PalmPlantoid::ShowStage()
{
    Play(StageClip("FrontSprite_Stage"));
    // The root planes are optional and have clips of their own for each stage. ShowWilted changes
    // the front sprite only.
    if (midPlane)
        midPlane->Play(StageClip("MidSprite_Stage"));
    if (backPlane)
        backPlane->Play(StageClip("BackSprite_Stage"));
}

void AnimController_PalmPlantoidTree::ShowStage()
{
    Play(StageClip("stage"), *this, [this] { Play(StageClip("stage")); });
}

void AnimController_Blocker::OnStart()
{
    Play("spawn", *this, [this] { Play("idle"); });
}

void AnimController_BlockerPlantoid::OnStart()
{
    plantoid = Get<Character_BlockerPlantoid>();
}

void AnimController_BlockerPlantoid::OnUpdate()
{
    AnimController::OnUpdate();
    const std::string_view clip = plantoid->CanPlaceBlocker() ? "ready" : "idle";
    // Without this test the clip would start over every frame.
    if (!sprite->IsPlaying(clip))
        Play(clip);
}

} // namespace zelmo
