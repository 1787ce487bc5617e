#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace zelmo {

/// Streams any number of long clips at once, which SDL2_mixer does for only one. They are decoded as they
/// play, on the sound device's thread.
class MusicMixer {
public:
    /// The clip waits for `StartPrepared`. Null when it cannot be read.
    std::unique_ptr<Voice> Prepare(const AudioClip& clip, bool loop, float gain);

    /// Starts all waiting clips on the same sample.
    void StartPrepared();

    /// Writes the next samples, in the format of `OggStream`. Called from the sound device's thread.
    void Mix(std::span<float> output);

private:
    struct Track;
    class TrackVoice;

    void Add(Track& track, std::span<float> output);

    std::vector<std::shared_ptr<Track>> prepared; ///< belongs to the main thread
    std::mutex mutex;
    std::vector<std::shared_ptr<Track>> playing;
    std::vector<float> decoded;
};

} // namespace zelmo
