/*
 * Plays one clip through a pool of audio sources that grows on demand. One-shots take the first
 * source that is not playing, while the loop uses the front source and is shared through a count
 * of holders.
 */
#include "core/sound/Sound.h"

namespace zelmo {
namespace {

constexpr std::size_t MaxSources = 3;
constexpr int EffectPriority = 2;

} // namespace

Sound::Sound(SceneObject& host, std::string clip, float volume)
    : host(host), clip(std::move(clip)), volume(volume)
{
}

void Sound::Play()
{
    const auto idle = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
    // With two sources, both busy, a third is added; with three busy, the call does nothing.
    if (idle == sources.end() && sources.size() >= MaxSources)
        return;
    AudioSource& source = idle == sources.end() ? AddSource() : **idle;
    // The front source may have looped before, so the flag is cleared.
    source.loop = false;
    source.Play();
}

AudioSource& Sound::PlayLoop()
{
    ++loopRefs;
    AudioSource& source = sources.empty() ? AddSource() : *sources.front();
    source.loop = true;
    source.Play();
    return source;
}

void Sound::StopLoop()
{
    // The count stops at 0. If it fell to -1, the next `PlayLoop` would only bring it back to 0,
    // and the matching `StopLoop` would not end the loop.
    loopRefs = std::max(loopRefs - 1, 0);
    if (loopRefs == 0 && !sources.empty())
        sources.front()->Stop();
}

void Sound::Reset()
{
    loopRefs = 0;
    for (const auto& source : sources)
        source->Stop();
}

void Sound::SetMuted(bool mute)
{
    muted = mute;
    for (const auto& source : sources)
        source->mute = mute;
}

AudioSource& Sound::AddSource()
{
    auto& source = host->Add<AudioSource>();
    source.clip = clip;
    source.volume = volume;
    source.priority = EffectPriority;
    // `SetMuted` reaches existing sources only, so a new one takes over the stored state.
    source.mute = muted;
    sources.emplace_back(source);
    return source;
}

} // namespace zelmo
