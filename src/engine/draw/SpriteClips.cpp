/*
 * Plays clips by choosing which of their frames the inherited `sprite` shows. Both `Play` methods
 * start a clip through `Begin`, and `OnUpdate` then moves the time on; both leave it to `Seek` to
 * bring the time into range and pick the frame. `playing` is set only once `clip` is, so
 * `OnUpdate` needs no null check.
 */
#include "engine/draw/SpriteClips.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace zelmo {

SpriteClips::SpriteClips(std::string_view sheetName, std::string_view clipName)
    : defaultClip(clipName), playAutomatically(!clipName.empty()), loadedSheet(Sheet::Share(sheetName))
{
    sheet = loadedSheet.get();
    if (const Clip* first = DefaultClip())
        sprite = first->frames.front();
}

void SpriteClips::Play(std::string_view clipName, float fromTime)
{
    if (sheet)
        Begin(sheet->FindClip(clipName), fromTime);
    else
        Log::Error("\"{}\" has no sheet to play the clip \"{}\" from", Object().name, clipName);
}

void SpriteClips::Play()
{
    Begin(DefaultClip(), 0);
}

const std::string& SpriteClips::CurrentClip() const
{
    static const std::string none;
    return clip ? clip->name : none;
}

void SpriteClips::OnStart()
{
    if (playAutomatically && !clip)
        Play();
}

void SpriteClips::OnUpdate()
{
    if (!playing || paused)
        return;

    Seek(time + Time::Delta() * speed);
    if (!clip->loop && time >= clip->Duration() - TimeTolerance) {
        // Cleared before the event, so that a handler may play the next clip without having it
        // stopped again.
        playing = false;
        OnFinished(clip->name);
    }
}

const Clip* SpriteClips::DefaultClip() const
{
    if (!sheet)
        return nullptr;
    // A name that the sheet lacks gives null; the first clip does not step in for it.
    if (!defaultClip.empty())
        return sheet->FindClip(defaultClip);
    return sheet->Clips().empty() ? nullptr : &sheet->Clips().front();
}

void SpriteClips::Begin(const Clip* newClip, float fromTime)
{
    if (!newClip)
        return;
    clip = newClip;
    playing = true;
    Seek(fromTime);
}

void SpriteClips::Seek(float newTime)
{
    const float duration = clip->Duration();
    // With a duration of 0.5 s, a time of 0.6 becomes 0.1 in a loop and 0.5 otherwise; running
    // backwards, -0.1 becomes 0.4 in a loop and 0 otherwise.
    time = clip->loop ? glm::mod(newTime, duration) : std::clamp(newTime, 0.0F, duration);
    sprite = clip->FrameAt(time);
}

} // namespace zelmo
