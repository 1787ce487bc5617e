/*
 * Controls one playing through a weak pointer: the audio module owns it and drops it when it is
 * over, after which the source reads as not playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace zelmo {

void AudioSource::Play()
{
    Stop();
    if (IsEnabled() && Object().IsActive())
        playback = Audio::Current().Start(*this);
}

void AudioSource::Stop()
{
    // Only marks it; the playback and its voice go at the end of the frame.
    if (const auto current = playback.lock())
        current->stopped = true;
}

bool AudioSource::IsPlaying() const
{
    const auto current = playback.lock();
    return current && current->IsPlaying();
}

float AudioSource::PlayTime() const
{
    const auto current = playback.lock();
    return current ? current->PlayTime() : 0;
}

float AudioSource::Length() const
{
    const AudioClip* found = Audio::Current().Find(clip);
    return found ? found->length : 0;
}

} // namespace zelmo
