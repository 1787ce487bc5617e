/*
 * Steps of a scripted timeline, each of which does its part and then calls Finish. An event that
 * lacks an object it depends on leaves through SkipForLackOf instead of waiting. Some events end
 * by a clock in ActiveUpdate, others by a callback from the animation, panel or listener that they
 * set going.
 */
#include "defence/level/director/SceneEvents.h"

#include "core/text/Localizer.h"
#include "defence/creeps/animation/AnimController.h"
#include "defence/level/LevelController.h"
#include "defence/level/cameras/Controller_CameraTrack.h"
#include "defence/level/director/Controller_TutorialPanel.h"
#include "defence/level/director/SignalEventListener.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/Time.h"

namespace zelmo {

void PauseEvent::ActiveUpdate()
{
    if (RunsOut(duration))
        Finish();
}

void PuppetAnimationEvent::ActiveBegin()
{
    if (!Puppet)
        return SkipForLackOf("its puppet");
    PlayNext();
}

void PuppetAnimationEvent::PlayNext()
{
    // The index moves on before the clip is over, as this method is also the callback for the
    // clip's end. With two clips it runs three times: it plays 0, plays 1, then finishes. An empty
    // list finishes at once.
    if (currentAnim < animsToPlay.size())
        Puppet->Play(animsToPlay[currentAnim++], *this, &PuppetAnimationEvent::PlayNext);
    else
        Finish();
}

void DisplayTextEvent::ActiveBegin()
{
    display = Scene::Find<TextRenderer>(TextMeshName);
    if (!display)
        return SkipForLackOf(TextMeshName);
    oldString = std::exchange(display->text, Localizer::LocalizeText(message));
}

void DisplayTextEvent::ActiveUpdate()
{
    // A hold that this event itself asked for must not stop its clock, or the text would never go
    // away.
    const bool heldByAnother = Owner->TimelinePaused() && !pauseTimelineWhileActive;
    if (!heldByAnother && RunsOut(duration))
        Finish();
}

void DisplayTextEvent::ActiveEnd()
{
    if (display)
        display->text = oldString;
}

void TranslationEvent::OnStart()
{
    if (!toMove && !toMoveName.empty())
        toMove = Scene::Find(toMoveName);
    if (!toMoveTo && !toMoveToName.empty())
        toMoveTo = Scene::Find(toMoveToName);
}

void TranslationEvent::ActiveBegin()
{
    if (!toMove || !toMoveTo)
        return SkipForLackOf(toMove ? "its destination" : "the object to move");

    animController = toMove->Get<AnimController>();
    if (animController && !transitionAnimation.empty())
        animController->Play(transitionAnimation);
    target = toMoveTo->Position();
    // An even pace: 10 units in 2 seconds give 5 per second. A duration of zero skips the
    // division.
    rate = duration > 0 ? (target - toMove->Position()) / duration : Vec3(0);
    toMove->SetActive(true);
}

void TranslationEvent::ActiveUpdate()
{
    if (!toMove)
        return SkipForLackOf("the object to move");
    // The event stays active while endAnimation plays; without this test Arrive would run again
    // each frame and restart the clip.
    if (arrived)
        return;
    if (RunsOut(duration))
        Arrive();
    else
        toMove->SetPosition(toMove->Position() + rate * Time::Delta());
}

void TranslationEvent::Arrive()
{
    arrived = true;
    // Sets the exact place, as the summed frame steps can end a little beside it.
    toMove->SetPosition(target);
    if (animController && !endAnimation.empty())
        animController->Play(endAnimation, *this, [this] { Finish(); });
    else
        Finish();
}

void TutorialEvent::ActiveBegin()
{
    if (!tutorialPanel && !tutorialPanelName.empty())
        tutorialPanel = Scene::Find<Controller_TutorialPanel>(tutorialPanelName);
    if (!tutorialPanel)
        return SkipForLackOf("its panel");
    // Subscribed before the panel is switched on, so that a completion raised during activation is
    // not lost.
    tutorialPanel->NotifyComplete.Add(*this, &TutorialEvent::HandlePanelComplete);
    tutorialPanel->Object().SetActive(true);
}

void TutorialEvent::HandlePanelComplete()
{
    tutorialPanel->Object().SetActive(false);
    Finish();
}

void GameStartEvent::ActiveBegin()
{
    if (auto* level = LevelController::Find())
        level->RequestGameStart();
}

void GenericSignalEvent::ActiveBegin()
{
    auto* listener = Scene::Find<SignalEventListener>(listenerObjectName);
    if (!listener)
        return SkipForLackOf(listenerObjectName);
    listener->NotifyComplete.Add(*this, [this] { Finish(); });
    listener->Activate(duration);
}

void CameraEvent::ActiveBegin()
{
    cameraTrack = Controller_CameraTrack::OfMainCamera();
    if (!cameraTrack)
        return SkipForLackOf("the camera's track");
    startAlpha = cameraTrack->Alpha();
}

void CameraEvent::ActiveUpdate()
{
    timeInActive += Time::Delta();
    // A zero duration counts as arrived on the first update, so the division below is not reached
    // with it.
    const bool arrived = timeInActive + TimeTolerance >= duration;
    cameraTrack->SetAlpha(arrived ? targetAlpha : Lerp(startAlpha, targetAlpha, timeInActive / duration));
    if (arrived)
        Finish();
}

} // namespace zelmo
