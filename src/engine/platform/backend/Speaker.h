#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/audio/backend/MusicMixer.h"

#include <array>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace zelmo {

/// The sound device. Short clips are decoded once and play on SDL2_mixer's channels; long ones are streamed.
/// It must outlive its voices.
class Speaker {
public:
    /// Null, after a line in the log, when there is no device.
    static std::unique_ptr<Speaker> Open();

    ~Speaker();

    /// Null when the clip cannot be read, or when every channel plays something at least as important.
    std::unique_ptr<Voice> Play(const AudioClip& clip, bool loop, int priority, float gain);

    /// Starts together the long clips that were played since the last call.
    void EndFrame() { music.StartPrepared(); }

private:
    class ChannelVoice;

    static constexpr int ChannelCount = 32;

    Speaker();

    Mix_Chunk* Decoded(const AudioClip& clip);
    int ChannelFor(int priority) const;

    MusicMixer music;
    std::map<std::filesystem::path, Mix_Chunk*> chunks;
    std::array<ChannelVoice*, ChannelCount> owners{};
};

} // namespace zelmo
