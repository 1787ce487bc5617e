/*
 * Passes clips from the main thread to the sound device's thread. Prepared tracks move into the
 * playing list together, and each buffer adds up what they decode; voices steer their tracks
 * through atomics, without the lock.
 */
#include "engine/audio/backend/MusicMixer.h"

#include "engine/platform/backend/OggStream.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace zelmo {

struct MusicMixer::Track {
    std::unique_ptr<OggStream> stream;
    float gain = 0; ///< reached at the end of the last buffer
    std::atomic<float> wantedGain = 0;
    std::atomic<bool> stopped = false;
    std::atomic<bool> ended = false;
};

class MusicMixer::TrackVoice final : public Voice {
public:
    explicit TrackVoice(std::shared_ptr<Track> played) : track(std::move(played)) {}
    // The track is shared, so it outlives its voice long enough for the mixer to fade it out.
    ~TrackVoice() override { track->stopped = true; }

    void SetGain(float gain) override { track->wantedGain = gain; }
    bool HasEnded() const override { return track->ended; }

private:
    std::shared_ptr<Track> track;
};

std::unique_ptr<Voice> MusicMixer::Prepare(const AudioClip& clip, bool loop, float gain)
{
    const auto track = std::make_shared<Track>();
    track->stream = OggStream::Open(clip.file, loop);
    if (!track->stream)
        return nullptr;
    // Both gains start equal, so the first buffer opens at the wanted gain instead of gliding up
    // from 0.
    track->wantedGain = track->gain = gain;
    prepared.push_back(track);
    return std::make_unique<TrackVoice>(track);
}

void MusicMixer::StartPrepared()
{
    if (prepared.empty())
        return;
    // One lock covers the whole insertion, so no buffer can begin with only some of the clips.
    const std::lock_guard lock(mutex);
    playing.insert(playing.end(), prepared.begin(), prepared.end());
    prepared.clear();
}

void MusicMixer::Mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0F);
    const std::lock_guard lock(mutex);
    for (const auto& track : playing)
        Add(*track, output);
    std::erase_if(playing, [](const auto& track) { return track->ended.load(); });
}

/// The gain glides to its new value over the buffer, so that neither a fade nor a stop clicks.
void MusicMixer::Add(Track& track, std::span<float> output)
{
    const bool stopped = track.stopped;
    const float endGain = stopped ? 0 : track.wantedGain.load();
    decoded.resize(output.size());
    const std::size_t count = track.stream->Read(decoded);
    // From gain 1 to 0 over 400 samples, sample 100 is scaled by 0.75.
    for (std::size_t i = 0; i < count; ++i)
        output[i] +=
            decoded[i] * std::lerp(track.gain, endGain, static_cast<float>(i) / static_cast<float>(count));
    track.gain = endGain;
    // A short read means the clip has run out; a stopped track ends after this one faded buffer.
    track.ended = stopped || count < output.size();
}

} // namespace zelmo
