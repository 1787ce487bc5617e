/*
 * Plays the maze music on a bare phone whose scene holds just the sound manager, and listens to
 * which tracks are audible. Starting and stopping are gradual, so the tests let about a second
 * pass before judging a track.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "maze/SoundManager_PX.h"
#include "support/Phone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

constexpr const char* LevelTrack = "maze/music_level";
constexpr const char* MenuTrack = "maze/music_menu";

struct MazeMusic : testing::Test {
    Phone phone{[](Scene&) { MazeSoundsTemplate().Instantiate(); }};
    // Declared after the phone, since the manager exists only once the phone has built its scene.
    SoundManager_PX& sounds = *SoundManager_PX::Find();
};

TEST_F(MazeMusic, AFadeStandsStillWhileTheGameIsPausedButEffectsStillPlay)
{
    sounds.StartBackgroundMusic();
    phone.Run(1.1s);
    sounds.StopBackgroundMusic();
    Time::SetScale(0);
    phone.Run(10s);
    EXPECT_TRUE(Audio::IsAudible(LevelTrack));
    sounds.PlaySound(SoundType_PX::Pause);
    EXPECT_TRUE(Audio::IsAudible("maze/Pause"));

    Time::SetScale(1);
    // The 10 s of pause count for nothing: the track is still heard 4.5 s after the game resumes
    // and is gone at 5.2 s.
    phone.Run(4.5s);
    EXPECT_TRUE(Audio::IsAudible(LevelTrack));
    phone.Run(0.7s);
    EXPECT_FALSE(Audio::IsAudible(LevelTrack));
}

TEST_F(MazeMusic, TheMuteSilencesEffectsAndTheLevelTracksButSparesTheMenuTrack)
{
    sounds.StartMenuMusic();
    sounds.SetMuted(true);
    EXPECT_TRUE(Audio::IsAudible(MenuTrack));
    sounds.PlaySound(SoundType_PX::Rotate_01);
    EXPECT_FALSE(Audio::IsAudible("maze/Rotate_01"));

    // The mute is already on here, so it must also hold for tracks that start later.
    sounds.StartBackgroundMusic();
    sounds.StartBackgroundOverlayMusic();
    phone.Run(1.1s);
    EXPECT_FALSE(Audio::IsAudible(LevelTrack) || Audio::IsAudible("maze/music_overlay"));
}

TEST_F(MazeMusic, WithTheMusicSwitchedOffTheLevelStopsTheMenuTrackAndStartsNothing)
{
    sounds.StartMenuMusic();
    sounds.playBackgroundMusic = false;
    sounds.StartBackgroundMusic();
    phone.Run(1.1s);
    EXPECT_FALSE(Audio::IsAudible(MenuTrack) || Audio::IsAudible(LevelTrack));
}

} // namespace
} // namespace zelmo
