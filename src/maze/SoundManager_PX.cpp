/*
 * Builds the template for the maze's sound object and pairs each `SoundType_PX` with a clip by
 * position in the list. Starting the level music also starts the overlay at zero volume, so that a
 * later fade only has to raise it.
 */
#include "maze/SoundManager_PX.h"

namespace zelmo {
namespace {

/// In the order of `SoundType_PX`, after `NONE`.
constexpr std::string_view ClipNames[] = {
    "Rotate_01",   "Rotate_02",          "Rotate_03",          "RotateFail",      "MapEnd",   "MapStart",
    "CardFlip_01", "CardFlip_02",        "CardFlip_03",        "CardFlip_04",     "Match_01", "Match_02",
    "Match_03",    "Match_04",           "Match_ALT",          "MultiTileRotate", "Pause",    "Resume",
    "Hint",        "GenClick_01",        "GenClick_02",        "GenClick_03",     "OneStar",  "TwoStar",
    "ThreeStar",   "LargeVictory_01_nl", "SmallVictory_01_nl",
};
// `NONE` takes 0, so the last enumerator, 27, equals the number of clips. A clip added to the list
// alone stops the build.
static_assert(std::size(ClipNames) == static_cast<std::size_t>(SoundType_PX::SmallVictory_01_nl));

void BuildMazeSounds(SceneObject& object)
{
    auto& manager = object.Add<SoundManager_PX>();
    manager.playEffects = true;
    manager.playBackgroundMusic = true;
    manager.backgroundLevelMusic = "maze/music_level";
    manager.backgroundLevelMusicOverlay = "maze/music_overlay";
    manager.backgroundMenuMusic = "maze/music_menu";
}

} // namespace

SoundManager_PX::SoundManager_PX()
{
    fading = {.inPerSecond = 0.5F, .outPerSecond = 0.1F, .realTime = false};
    menuMusicFollowsMute = false;
}

void SoundManager_PX::BuildTable()
{
    int type = 0;
    // The increment comes before the use, so `Rotate_01` gets 1 and `NONE` gets no clip.
    for (const std::string_view name : ClipNames)
        AddSound(static_cast<SoundType_PX>(++type), fmt::format("maze/{}", name));
}

void SoundManager_PX::StartBackgroundMusic()
{
    StopMenuMusic();
    // Music that runs on also skips the lines below, which would otherwise silence and restart the
    // overlay.
    if (!backgroundMusicSource || !playBackgroundMusic || backgroundMusicSource->IsPlaying())
        return;
    FadeIn(backgroundMusicSource, true);
    backgroundMusicOverlaySource->volume = 0;
    backgroundMusicOverlaySource->Play();
}

Template MazeSoundsTemplate()
{
    return {SoundManager_PX::ObjectName, BuildMazeSounds};
}

} // namespace zelmo
