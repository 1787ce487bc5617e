/*
 * A minimal sound manager with one effect and two music tracks is played on a phone, and the tests
 * ask the audio layer what was started and what can be heard. They cover the limit on overlapping
 * effects, the counting of loop holders, muting and the cross-fade between tracks. Time passes
 * only as the phone runs, so the moments at which a sound must have ended are exact.
 */
#include "core/sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "support/Phone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

constexpr const char* FizzClip = "defence/CON_Fill";
constexpr const char* LevelMusic = "defence/music_level";
constexpr const char* MenuMusic = "defence/music_menu";

enum class TestSound { None, Fizz };

class TestSounds final : public SoundManager<TestSounds, TestSound> {
    // None stays out of the table on purpose, as playing it must do no harm.
    void BuildTable() override { AddSound(TestSound::Fizz, FizzClip); }
};

struct Sounds : testing::Test {
    Phone phone{[](Scene& scene) {
        auto& manager = scene.Add("Sounds").Add<TestSounds>();
        manager.playEffects = manager.playBackgroundMusic = true;
        manager.backgroundLevelMusic = LevelMusic;
        manager.backgroundMenuMusic = MenuMusic;
    }};
    // Declared after the phone, because the reference is looked up in the scene that the phone has
    // built.
    TestSounds& sounds = phone.Get<TestSounds>("Sounds");
};

TEST_F(Sounds, AnEffectOverlapsItselfThreeTimesAtMost)
{
    sounds.PlaySound(TestSound::None);
    // Four plays without a frame between them count as 3, so the fourth is dropped and not queued.
    for (int play = 0; play < 4; ++play)
        sounds.PlaySound(TestSound::Fizz);
    EXPECT_EQ(Audio::PlayCount(FizzClip), 3);

    ASSERT_TRUE(phone.Until([] { return !Audio::IsAudible(FizzClip); }));
    sounds.PlaySound(TestSound::Fizz);
    EXPECT_EQ(Audio::PlayCount(FizzClip), 4);
}

TEST_F(Sounds, ALoopLastsUntilItsLastHolderLetsGoAndLeavesNoLoopBehind)
{
    sounds.PlayLoop(TestSound::Fizz);
    sounds.PlayLoop(TestSound::Fizz);
    sounds.StopLoop(TestSound::Fizz);
    // Ten seconds outlast the clip, as the plain play further down shows, so being audible here
    // means that it loops.
    phone.Run(10s);
    EXPECT_TRUE(Audio::IsAudible(FizzClip));
    sounds.StopLoop(TestSound::Fizz);
    EXPECT_FALSE(Audio::IsAudible(FizzClip));

    sounds.PlaySound(TestSound::Fizz);
    phone.Run(10s);
    EXPECT_FALSE(Audio::IsAudible(FizzClip));
}

TEST_F(Sounds, MutingSilencesEffectsAndMusicAndRefusesLoops)
{
    sounds.StartMenuMusic();
    sounds.SetMuted(true);
    // An effect played while muted still runs unheard, which is why it can be heard once the sound
    // is back.
    sounds.PlaySound(TestSound::Fizz);
    EXPECT_FALSE(sounds.PlayLoop(TestSound::Fizz));
    EXPECT_FALSE(Audio::IsAudible(FizzClip) || Audio::IsAudible(MenuMusic));

    sounds.SetMuted(false);
    EXPECT_TRUE(Audio::IsAudible(FizzClip) && Audio::IsAudible(MenuMusic));
}

TEST_F(Sounds, TracksCrossFadeInASecondEvenInAPause)
{
    Time::SetScale(0);
    sounds.StartMenuMusic();
    phone.Step();
    sounds.StartBackgroundMusic();
    // The fade takes one second of real time: at 0.9 s both tracks sound, at 1.1 s the old one is
    // gone.
    phone.Run(0.9s);
    EXPECT_TRUE(Audio::IsAudible(MenuMusic) && Audio::IsAudible(LevelMusic));
    phone.Run(0.2s);
    EXPECT_FALSE(Audio::IsAudible(MenuMusic));

    sounds.StartMenuMusic();
    phone.Run(1.1s);
    EXPECT_TRUE(Audio::IsAudible(MenuMusic));
    EXPECT_FALSE(Audio::IsAudible(LevelMusic));
}

} // namespace
} // namespace zelmo
