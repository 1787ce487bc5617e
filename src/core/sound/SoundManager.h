#pragma once

#include "core/sound/Sound.h"
#include "engine/scene/Scene.h"

#include <unordered_map>

namespace zelmo {

/// The effects and the music of one game. It is silent until it has started.
class SoundManagerBase : public Component {
public:
    static constexpr float UsualVolume = 0.3F;

    bool playEffects = false;
    bool playBackgroundMusic = false;
    float musicVolume = 0.5F;

    // The clips of the music. A game leaves empty those that it does not have.
    std::string backgroundLevelMusic;
    std::string backgroundEndLevelMusic;
    std::string backgroundLevelMusicOverlay;
    std::string backgroundMenuMusic;

    static void StopSound(AudioSource* source);
    /// Stops every effect, and the music too if asked.
    void Reset(bool resetBGMusic);

    /// Starts the level music from its beginning, in place of the other tracks.
    virtual void StartBackgroundMusic();
    void StopBackgroundMusic();
    void StartBackgroundEndLevelMusic();
    void StartMenuMusic();
    void StopMenuMusic();

    bool Muted() const { return muted; }
    /// Sets the music's switch too.
    void SetMuted(bool mute);
    bool MusicMuted() const { return musicMuted; }
    void SetMusicMuted(bool mute);

protected:
    struct Fading {
        float inPerSecond = 0.5F;
        float outPerSecond = 0.5F;
        bool realTime = true;
    };

    /// Adds the game's effects with `AddSound`.
    virtual void BuildTable() = 0;

    void AddSound(int type, std::string clip, float volume);
    void PlayOnce(int type);
    AudioSource* HoldLoop(int type);
    void ReleaseLoop(int type, bool hardStop);

    /// Both take a track that is missing. A fade is never cancelled: the one that ends last has its way.
    void FadeIn(AudioSource* source, bool startSound);
    void FadeOut(AudioSource* source, bool stopSound);

    Fading fading;
    bool menuMusicFollowsMute = true;
    Ref<AudioSource> backgroundMusicSource;
    Ref<AudioSource> backgroundEndLevelMusicSource;
    Ref<AudioSource> backgroundMusicOverlaySource;
    Ref<AudioSource> menuMusicSource;

private:
    void OnStart() final;

    Sound* FindSound(int type);
    AudioSource* AddMusic(const std::string& clip);
    float FadeSeconds() const;
    Routine Raise(Ref<AudioSource> source);
    Routine Lower(Ref<AudioSource> source, bool stopSound);

    std::unordered_map<int, Sound> soundMap;
    bool muted = false;
    bool musicMuted = false;
};

/// Base of a game's sound manager `Self`, whose effects are named by the enumeration `Type`. It lives on an
/// object of its own, named `Self::ObjectName`. A type without an entry plays nothing.
template <class Self, class Type>
class SoundManager : public SoundManagerBase {
public:
    using SoundType = Type;

    /// Null while another game, or none, is chosen.
    static Self* Find() { return Scene::Find<Self>(Self::ObjectName); }

    /// `PlaySound` on the manager, if there is one.
    static void Play(Type type)
    {
        if (Self* manager = Find())
            manager->PlaySound(type);
    }

    void PlaySound(Type type) { PlayOnce(static_cast<int>(type)); }
    /// Null, and no hold is counted, while muted.
    AudioSource* PlayLoop(Type type) { return HoldLoop(static_cast<int>(type)); }
    /// Lets go of one hold; a `hardStop` ends the sound whoever holds it.
    void StopLoop(Type type, bool hardStop = false) { ReleaseLoop(static_cast<int>(type), hardStop); }

protected:
    void AddSound(Type type, std::string clip, float volume = UsualVolume)
    {
        SoundManagerBase::AddSound(static_cast<int>(type), std::move(clip), volume);
    }
};

} // namespace zelmo
