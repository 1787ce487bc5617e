/*
 * Drives one game's effects and its four music tracks. `OnStart` lets the derived class fill the
 * effect table, then creates a source for each track that has a clip; a track without one stays
 * null, and the methods here accept that. Effects go through `soundMap` to a `Sound`, while music
 * is faded by routines that change a source's volume frame by frame.
 */
#include "core/sound/SoundManager.h"

#include "engine/scene/Time.h"

namespace zelmo {
namespace {

constexpr int MusicPriority = 1;

} // namespace

void SoundManagerBase::OnStart()
{
    BuildTable();
    backgroundMusicSource = AddMusic(backgroundLevelMusic);
    backgroundEndLevelMusicSource = AddMusic(backgroundEndLevelMusic);
    backgroundMusicOverlaySource = AddMusic(backgroundLevelMusicOverlay);
    menuMusicSource = AddMusic(backgroundMenuMusic);
    // A mute requested before the start could only be stored, as the sources did not exist yet; it
    // is applied here.
    SetMusicMuted(musicMuted);
}

void SoundManagerBase::AddSound(int type, std::string clip, float volume)
{
    // If the type already has an entry, `try_emplace` keeps the first clip and volume.
    soundMap.try_emplace(type, Object(), std::move(clip), volume).first->second.SetMuted(muted);
}

AudioSource* SoundManagerBase::AddMusic(const std::string& clip)
{
    if (clip.empty())
        return nullptr;
    auto& source = Object().Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.priority = MusicPriority;
    source.volume = musicVolume;
    return &source;
}

Sound* SoundManagerBase::FindSound(int type)
{
    const auto entry = soundMap.find(type);
    return entry == soundMap.end() ? nullptr : &entry->second;
}

void SoundManagerBase::PlayOnce(int type)
{
    if (Sound* sound = FindSound(type); sound && playEffects)
        sound->Play();
}

AudioSource* SoundManagerBase::HoldLoop(int type)
{
    Sound* sound = FindSound(type);
    // A refused hold is not counted, so a caller that got null must not release it. With one
    // holder left from before the mute, such a release would take the count from 1 to 0 and end
    // that holder's loop.
    return sound && playEffects && !muted ? &sound->PlayLoop() : nullptr;
}

void SoundManagerBase::ReleaseLoop(int type, bool hardStop)
{
    Sound* sound = FindSound(type);
    if (sound && hardStop)
        sound->Reset();
    else if (sound)
        sound->StopLoop();
}

void SoundManagerBase::StopSound(AudioSource* source)
{
    if (source)
        source->Stop();
}

void SoundManagerBase::Reset(bool resetBGMusic)
{
    for (auto& [type, sound] : soundMap)
        sound.Reset();
    if (resetBGMusic) {
        // The level tracks fade and stop some frames later, whereas the menu track stops at once.
        StopBackgroundMusic();
        StopMenuMusic();
    }
}

void SoundManagerBase::StartBackgroundMusic()
{
    FadeOut(menuMusicSource, true);
    FadeOut(backgroundEndLevelMusicSource, true);
    FadeIn(backgroundMusicSource, true);
}

void SoundManagerBase::StopBackgroundMusic()
{
    FadeOut(backgroundMusicSource, true);
    FadeOut(backgroundEndLevelMusicSource, true);
    FadeOut(backgroundMusicOverlaySource, true);
}

void SoundManagerBase::StartBackgroundEndLevelMusic()
{
    FadeOut(backgroundMusicSource, true);
    FadeIn(backgroundEndLevelMusicSource, true);
}

void SoundManagerBase::StartMenuMusic()
{
    StopBackgroundMusic();
    // A menu track that is already playing goes on instead of starting over. The level music is
    // faded out even when music is switched off.
    if (!playBackgroundMusic || !menuMusicSource || menuMusicSource->IsPlaying())
        return;
    menuMusicSource->volume = musicVolume;
    menuMusicSource->Play();
}

void SoundManagerBase::StopMenuMusic()
{
    StopSound(menuMusicSource);
}

void SoundManagerBase::SetMuted(bool mute)
{
    muted = mute;
    for (auto& [type, sound] : soundMap)
        sound.SetMuted(mute);
    // Replaces an earlier choice for the music alone: `SetMuted(false)` also unmutes music that
    // `SetMusicMuted` had silenced.
    SetMusicMuted(mute);
}

void SoundManagerBase::SetMusicMuted(bool mute)
{
    musicMuted = mute;
    for (const auto& source :
         {backgroundMusicSource, backgroundEndLevelMusicSource, backgroundMusicOverlaySource})
        if (source)
            source->mute = mute;
    if (menuMusicSource && menuMusicFollowsMute)
        menuMusicSource->mute = mute;
}

void SoundManagerBase::FadeIn(AudioSource* source, bool startSound)
{
    if (!source)
        return;
    if (startSound) {
        // The volume is zeroed before `Play` so that the track does not begin loud, and because
        // `Raise` starts from the source's current volume.
        source->volume = 0;
        source->Play();
    }
    Start(Raise(source));
}

void SoundManagerBase::FadeOut(AudioSource* source, bool stopSound)
{
    // Fading a track that is not playing could only stop it if it were started in the next moments.
    if (source && source->IsPlaying())
        Start(Lower(source, stopSound));
}

float SoundManagerBase::FadeSeconds() const
{
    // With `realTime` off, a fade holds its place while the game time's delta is 0.
    return fading.realTime ? Time::RealDelta() : Time::Delta();
}

Routine SoundManagerBase::Raise(Ref<AudioSource> source)
{
    // The running value is local, so a fade does not pick up what another fade writes to the same
    // source. From 0 to 0.5 at 0.5 per second takes about one second.
    for (float volume = source->volume; volume < musicVolume;) {
        volume += fading.inPerSecond * FadeSeconds();
        source->volume = std::min(volume, musicVolume);
        co_await NextFrame();
    }
    source->volume = musicVolume;
}

Routine SoundManagerBase::Lower(Ref<AudioSource> source, bool stopSound)
{
    // The loop would be skipped at volume 0, so this wait keeps the stop out of the starting
    // frame. The volume is read again afterwards, and a track raised meanwhile fades from its new
    // level.
    if (source->volume == 0)
        co_await NextFrame();
    for (float volume = source->volume; volume > 0;) {
        volume -= fading.outPerSecond * FadeSeconds();
        // Clamps the last step: from 0.1, a step of 0.2 gives 0 rather than a negative volume.
        source->volume = std::max(volume, 0.0F);
        co_await NextFrame();
    }
    source->volume = 0;
    if (stopSound)
        source->Stop();
}

} // namespace zelmo
