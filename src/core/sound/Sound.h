#pragma once

#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

namespace zelmo {

/// One effect of a sound manager, with the few audio sources by which it can overlap itself.
class Sound {
public:
    /// The sources are added to `host` as they are needed.
    Sound(SceneObject& host, std::string clip, float volume);

    /// The play is dropped when every source is busy.
    void Play();
    /// Starts the loop anew and counts one more holder.
    AudioSource& PlayLoop();
    /// The loop ends when its last holder lets go.
    void StopLoop();
    /// Stops everything, whoever holds it.
    void Reset();
    void SetMuted(bool mute);

private:
    AudioSource& AddSource();

    Ref<SceneObject> host;
    std::string clip;
    float volume;
    std::vector<Ref<AudioSource>> sources;
    int loopRefs = 0;
    bool muted = false;
};

} // namespace zelmo
