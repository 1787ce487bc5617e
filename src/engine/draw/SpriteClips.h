#pragma once

#include "engine/draw/Sheet.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Event.h"

namespace zelmo {

/// A sprite renderer that plays the clips of a sheet, in scaled time. Disabling it hides it and holds the
/// clip; `visible` only hides it.
class SpriteClips final : public SpriteRenderer {
public:
    const Sheet* sheet = nullptr;
    std::string defaultClip;        ///< empty stands for the sheet's first clip
    bool playAutomatically = false; ///< starts the default clip, unless another has been played by then
    float speed = 1;
    /// Raised with the clip's name when a clip that does not loop has shown its last frame.
    Event<const std::string&> OnFinished;

    SpriteClips() = default;
    /// Shows the first frame of the default clip. A clip that is named here plays automatically.
    explicit SpriteClips(std::string_view sheetName, std::string_view clipName = {});

    /// Starts a clip `fromTime` seconds in, also if it is playing. A missing clip is logged and changes
    /// nothing.
    void Play(std::string_view clipName, float fromTime = 0);
    /// Starts the default clip.
    void Play();
    /// Keeps the current frame and does not report the end.
    void Stop() { playing = false; }
    /// Holds this and any later clip until `Resume`.
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    bool HasClip(std::string_view clipName) const { return sheet && sheet->HasClip(clipName); }
    /// Also while paused.
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view clipName) const { return playing && clip->name == clipName; }
    /// The name of the clip played last, or empty.
    const std::string& CurrentClip() const;
    /// Seconds into the current pass.
    float ClipTime() const { return time; }

private:
    void OnStart() override;
    void OnUpdate() override;

    const Clip* DefaultClip() const;
    void Begin(const Clip* newClip, float fromTime);
    void Seek(float newTime);

    /// Keeps a loaded sheet from being released while it plays from it.
    std::shared_ptr<const Sheet> loadedSheet;
    const Clip* clip = nullptr;
    float time = 0;
    bool playing = false;
    bool paused = false;
};

} // namespace zelmo
