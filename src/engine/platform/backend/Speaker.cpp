/*
 * Plays sounds on one SDL2_mixer device by two routes. Short clips are decoded whole, kept by file
 * and given a channel; longer ones go to the music mixer, which the device asks for samples
 * through a hook. The owners array links channels to voices: a new voice overwrites the entry, and
 * the older one, no longer finding itself there, leaves the channel alone.
 */
#include "engine/platform/backend/Speaker.h"

#include "engine/platform/Log.h"
#include "engine/platform/backend/OggStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace zelmo {
namespace {

constexpr int BufferFrames = 1024;      ///< 23 ms
constexpr float LongestDecodedClip = 4; ///< seconds; decoding more at once would hold up a frame
constexpr int NoChannel = -1;

// Runs on the audio thread. The count is in bytes: 1024 stereo frames of floats are 8192 bytes, or
// 2048 samples.
void MixMusic(void* music, Uint8* bytes, int count)
{
    const std::span samples(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(count) / sizeof(float));
    static_cast<MusicMixer*>(music)->Mix(samples);
}

} // namespace

/// Holds a channel until it is destroyed or a more important sound takes the channel over.
class Speaker::ChannelVoice final : public Voice {
public:
    ChannelVoice(Speaker& speaker, int channelNumber, int soundPriority)
        : priority(soundPriority), channel(channelNumber), owner(speaker.owners.at(channelNumber))
    {
        owner = this;
    }

    ~ChannelVoice() override
    {
        // Halting a channel that was taken over would cut off the newer sound.
        if (owner != this)
            return;
        Mix_HaltChannel(channel);
        owner = nullptr;
    }

    void SetGain(float gain) override
    {
        // MIX_MAX_VOLUME is 128, so a gain of 0.5 sets 64.
        if (owner == this)
            Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }

    bool HasEnded() const override { return owner != this || !Mix_Playing(channel); }

    // A larger number means a less important sound.
    const int priority;

private:
    int channel;
    // Refers to the speaker's array entry itself, so a takeover is visible here at once.
    ChannelVoice*& owner;
};

std::unique_ptr<Speaker> Speaker::Open()
{
    constexpr int NoFormatChanges = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("There is no sound: {}", SDL_GetError());
        return nullptr;
    }
    // As no format changes are allowed, SDL converts for the device where needed, and MixMusic can
    // rely on float stereo.
    if (Mix_OpenAudioDevice(OggStream::SampleRate, AUDIO_F32SYS, OggStream::Channels, BufferFrames, nullptr,
                            NoFormatChanges) != 0) {
        Log::Info("There is no sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker()
{
    Mix_AllocateChannels(ChannelCount);
    Mix_HookMusic(MixMusic, &music);
}

Speaker::~Speaker()
{
    // The hook goes first, since the audio thread must not reach the mixer while it is being
    // destroyed. The chunks must be freed before the device is closed.
    Mix_HookMusic(nullptr, nullptr);
    for (const auto& [file, chunk] : chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Voice> Speaker::Play(const AudioClip& clip, bool loop, int priority, float gain)
{
    if (clip.length > LongestDecodedClip)
        return music.Prepare(clip, loop, gain);

    Mix_Chunk* chunk = Decoded(clip);
    const int channel = ChannelFor(priority);
    if (!chunk || channel == NoChannel)
        return nullptr;
    auto voice = std::make_unique<ChannelVoice>(*this, channel, priority);
    // The gain is set before playing starts, or the first samples could sound at the channel's
    // previous volume.
    voice->SetGain(gain);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return voice;
}

Mix_Chunk* Speaker::Decoded(const AudioClip& clip)
{
    // A file that fails to load keeps its null entry, so it is not tried again on later plays.
    const auto [entry, isNew] = chunks.try_emplace(clip.file);
    if (isNew)
        entry->second = Mix_LoadWAV(clip.file.c_str());
    return entry->second;
}

/// A free channel, or else that of the least important sound that matters less than the new one.
int Speaker::ChannelFor(int priority) const
{
    // The priority rises to that of each candidate found. With channels at 3, 5 and 4, a new sound
    // of 2 picks the one at 5, while a new sound of 5 gets none.
    int chosen = NoChannel;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const ChannelVoice* voice = owners.at(channel);
        if (!voice || voice->HasEnded())
            return channel;
        if (voice->priority > priority) {
            priority = voice->priority;
            chosen = channel;
        }
    }
    return chosen;
}

} // namespace zelmo
