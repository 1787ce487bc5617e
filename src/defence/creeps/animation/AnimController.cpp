/*
 * Keeps one main sprite and optional layers in step: pausing, resuming and mirroring reach them
 * all, while Play and the end-of-clip report concern the main sprite alone. UseSprite moves the
 * subscription that feeds OnAnimComplete.
 */
#include "defence/creeps/animation/AnimController.h"

#include "engine/draw/SpriteClips.h"

namespace zelmo {

void AnimController::Play(std::string_view animName)
{
    // Cleared before the new clip starts, so a listener waiting for the old clip cannot be called
    // for this one.
    OnAnimComplete.Clear();
    if (sprite)
        sprite->Play(animName);
}

void AnimController::FlipX()
{
    for (SpriteClips* each : AllSprites())
        each->FlipX();
}

void AnimController::OnCreate()
{
    StateMachineObject::OnCreate();
    UseSprite(Get<SpriteClips>());
}

void AnimController::OnPause()
{
    StateMachineObject::OnPause();
    for (SpriteClips* each : AllSprites())
        each->Pause();
}

void AnimController::OnResume()
{
    StateMachineObject::OnResume();
    for (SpriteClips* each : AllSprites())
        each->Resume();
}

void AnimController::UseSprite(SpriteClips* mainSprite)
{
    // Without this the former sprite would go on reporting its clips as this controller's.
    if (sprite)
        sprite->OnFinished.Remove(*this, &AnimController::OnAnimClipComplete);
    sprite = mainSprite;
    if (sprite)
        sprite->OnFinished.Add(*this, &AnimController::OnAnimClipComplete);
}

SpriteClips* AnimController::AddLayer(std::string_view childName)
{
    return layers.emplace_back(Object().Find<SpriteClips>(childName));
}

std::vector<SpriteClips*> AnimController::AllSprites() const
{
    std::vector<SpriteClips*> all(layers.begin(), layers.end());
    all.push_back(sprite);
    // A missing child leaves a null layer, and the main sprite may be null too.
    std::erase(all, nullptr);
    return all;
}

void AnimController_Puppet::Play(std::string_view animName)
{
    hasPlayed = true;
    if (sprite)
        sprite->visible = true;
    AnimController::Play(animName);
}

void AnimController_Puppet::OnStart()
{
    // A clip may have been played before OnStart, and that puppet must stay visible.
    if (sprite)
        sprite->visible = hasPlayed;
}

} // namespace zelmo
