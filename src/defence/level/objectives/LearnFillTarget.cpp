/*
 * Plays the hit clip when a balloon of a high enough stage strikes, and about a second later hides
 * the sprite, disables the colliders and tells the listeners.
 */
#include "defence/level/objectives/LearnFillTarget.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Collider.h"

namespace zelmo {

void LearnFillTarget::OnStart()
{
    sprite = Object().Find<SpriteClips>("AnimatedSprite");
    Object().GetInChildren<BalloonCollisionData>()->NotifyBalloonImpact.Add(*this,
                                                                            &LearnFillTarget::HandleImpact);
}

void LearnFillTarget::HandleImpact(Balloon& balloon)
{
    if (balloon.GetCurrentStageIndex() < balloonStageForToggle)
        return;
    sprite->Play("hit heavy");
    CompleteSoon();
}

void LearnFillTarget::CompleteSoon()
{
    constexpr float FallSeconds = 1;
    // The paused flag is read when the delay runs out. If it is set at that moment, another full
    // second begins instead of the completion, so the target never disappears during a pause.
    After(FallSeconds, [this] { paused ? CompleteSoon() : Complete(); });
}

void LearnFillTarget::Complete()
{
    sprite->Object().SetActive(false);
    for (Collider* collider : Object().GetAllInChildren<Collider>())
        collider->SetEnabled(false);
    completed = true;
    NotifyToggle(*this);
}

void LearnFillTarget::OnPause()
{
    paused = true;
    sprite->Pause();
}

void LearnFillTarget::OnResume()
{
    paused = false;
    sprite->Resume();
}

} // namespace zelmo
