#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace zelmo {

struct Playback;

/// Plays one clip at a time, on the real clock, so that pausing a game does not hold it. It stops when it is
/// switched off or destroyed. With no sound device it keeps its state and time, silently.
///
/// Pieces of music that are started in the same frame run in step, to the sample.
class AudioSource final : public Component {
public:
    std::string clip;   ///< "maze/Rotate" is Resources/audio/maze/Rotate.ogg; read by `Play`
    bool loop = false;  ///< read by `Play`
    float volume = 1;   ///< 0 to 1; may change while playing
    bool mute = false;  ///< a muted source plays on, unheard
    int priority = 128; ///< when voices run short, the highest number is the first to go unheard

    /// Starts the clip from its beginning. A clip that is missing is warned of once, and does not play.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Seconds into the clip; 0 when it is not playing.
    float PlayTime() const;

    /// The clip's length in seconds; 0 when it is missing.
    float Length() const;

private:
    void OnDisable() override { Stop(); }

    std::weak_ptr<Playback> playback;
};

} // namespace zelmo
