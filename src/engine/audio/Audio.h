#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Module.h"
#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelmo {

class AudioSource;
class Speaker;

/// One playing of a clip. Its state follows the real clock, whether or not it has a voice.
struct Playback {
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;
    bool loop = false;
    double startedAt = 0;
    bool stopped = false;
    bool offered = false; ///< to the speaker, which may have had no voice for it
    std::unique_ptr<Voice> voice;

    bool IsPlaying() const;
    float PlayTime() const;
};

/// Keeps what the audio sources are playing, and makes it heard at the end of each frame.
class Audio final : public Module<Audio> {
public:
    explicit Audio(bool useSoundDevice);
    ~Audio();

    /// How often that clip was started in this run, heard or not.
    static int PlayCount(const std::string& clip);

    /// Whether a source is playing that clip, unmuted and at some volume.
    static bool IsAudible(const std::string& clip);

    /// Null, with a warning the first time, when there is no such clip.
    const AudioClip* Find(const std::string& name);

    /// Null when the source's clip is missing.
    std::shared_ptr<Playback> Start(AudioSource& source);

    /// An app in the background is not heard.
    void EndFrame(bool inForeground);

private:
    struct Entry {
        std::optional<AudioClip> clip;
        int playCount = 0;
    };

    void Sound(Playback& playback, float gain);

    std::map<std::string, Entry> clips;
    std::unique_ptr<Speaker> speaker;
    std::vector<std::shared_ptr<Playback>> playbacks; ///< after the speaker, which must outlive their voices
};

} // namespace zelmo
