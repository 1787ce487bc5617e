#pragma once

#include "core/sound/SoundManager.h"
#include "engine/scene/Template.h"

namespace zelmo {

enum class SoundType_PX {
    NONE,
    Rotate_01,
    Rotate_02,
    Rotate_03,
    RotateFail,
    MapEnd,
    MapStart,
    CardFlip_01,
    CardFlip_02,
    CardFlip_03,
    CardFlip_04,
    Match_01,
    Match_02,
    Match_03,
    Match_04,
    Match_ALT,
    MultiTileRotate,
    Pause,
    Resume,
    Hint,
    GenClick_01,
    GenClick_02,
    GenClick_03,
    OneStar,
    TwoStar,
    ThreeStar,
    LargeVictory_01_nl,
    SmallVictory_01_nl,
};

/// The maze's effects and music. An overlay track runs in step with the level music, silent until a path is
/// found. Its fades stand still while the game is paused.
class SoundManager_PX final : public SoundManager<SoundManager_PX, SoundType_PX> {
public:
    static constexpr const char* ObjectName = "SoundManager_PX";

    SoundManager_PX();

    /// Music that is playing runs on from level to level.
    void StartBackgroundMusic() override;
    void StartBackgroundOverlayMusic() { FadeIn(backgroundMusicOverlaySource, false); }
    void StopBackgroundOverlayMusic() { FadeOut(backgroundMusicOverlaySource, false); }

private:
    void BuildTable() override;
};

Template MazeSoundsTemplate();

} // namespace zelmo
