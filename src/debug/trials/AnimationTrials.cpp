/*
 * Tries out camera zooms and sprite clips. `SequenceTest` chains its zooms when it starts, then
 * either lets them play or moves the paused chain forward itself on each update.
 */
#include "debug/trials/AnimationTrials.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteClips.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace zelmo {

namespace {

constexpr float CameraSizes[] = {10, 20, 40, 10};
constexpr float ZoomSeconds = 1;
// The whole sequence takes 1 / 0.2 = 5 seconds when sought, against 4 * 1 = 4 seconds when played.
constexpr float ScrubRate = 0.2F; ///< of the whole sequence per second
constexpr float SpriteDelay = 0.5F;

void PlayAllSprites()
{
    for (SpriteClips* sprite : Scene::FindAll<SpriteClips>()) {
        if (sprite->CurrentClip().empty())
            sprite->Play();
        else
            sprite->Play(sprite->CurrentClip());
    }
}

} // namespace

void SequenceTest::OnStart()
{
    Camera& camera = *Ref(Camera::Main());
    sequence = Tween::Sequence(*this);
    for (const float size : CameraSizes)
        sequence.Append(Tween::To(camera, camera.orthographicSize, size, ZoomSeconds).With(Ease::Linear));
    if (!playSequence)
        sequence.Pause();
}

void SequenceTest::OnUpdate()
{
    if (playSequence)
        return;
    const float done = sequence.Elapsed() / sequence.Duration();
    if (done < 1) {
        // The cap at 1 lands the last step exactly on the end, after which the check above stops
        // the seeking.
        const float alpha = std::min(done + Time::Delta() * ScrubRate, 1.0F);
        sequence.Seek(alpha * sequence.Duration());
        Log::Info("SequenceTest: Alpha: {}", alpha);
    }
}

void SpriteDemo::OnStart()
{
    After(SpriteDelay, PlayAllSprites);
}

} // namespace zelmo
