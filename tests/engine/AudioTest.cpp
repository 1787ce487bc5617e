/*
 * Tests playback at three levels: audio sources in a scene, the mixer that adds up streams sample
 * by sample, and the speaker that hands out a limited number of channels. The tests share one hum
 * of two seconds, whose length the expected times and sample counts are based on.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/backend/MusicMixer.h"
#include "engine/platform/backend/OggStream.h"
#include "engine/platform/backend/Speaker.h"
#include "engine/scene/Time.h"
#include "support/Phone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

const std::string Hum = "defence/CONTRAPTION_IDLE";
// Counts the samples of all channels together, as the streams deliver them interleaved.
constexpr std::size_t SamplesPerSecond = OggStream::SampleRate * OggStream::Channels;

// Adds to the current scene, so a Phone must exist first.
AudioSource& AddSource(std::string clip)
{
    auto& source = Scene::Current().Add("Sound").Add<AudioSource>();
    source.clip = std::move(clip);
    return source;
}

std::vector<float> Mix(MusicMixer& mixer, std::size_t count)
{
    std::vector<float> samples(count);
    mixer.Mix(samples);
    return samples;
}

TEST(Audio, WithoutADeviceASourceKeepsRealTimeEvenMutedAndPaused)
{
    Phone phone;
    AudioSource& source = AddSource(Hum);
    ASSERT_FLOAT_EQ(source.Length(), 2);
    // Stopped game time and muting must not hold up the clip: it still runs at 1.9 seconds and has
    // ended at 2.1.
    Time::SetScale(0);
    source.mute = true;

    source.Play();
    phone.Run(1900ms);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(Audio::IsAudible(Hum));
    phone.Run(200ms);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.mute = false;
    source.Play();
    phone.Run(4500ms);
    // 4.5 seconds are two full rounds of 2 and a half second more. A round does not count as a
    // play, so the count of 2 comes from the two calls of Play.
    EXPECT_NEAR(source.PlayTime(), 0.5, 0.001);
    EXPECT_TRUE(Audio::IsAudible(Hum));
    EXPECT_EQ(Audio::PlayCount(Hum), 2);

    source.Object().Destroy();
    phone.Step();
    EXPECT_FALSE(Audio::IsAudible(Hum));
}

TEST(Audio, AMissingClipIsWarnedOfOnce)
{
    Phone phone;
    AudioSource& source = AddSource("maze/NoSuchClip");
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(phone.log.Count("audio/maze/NoSuchClip.ogg is missing"), 1);
}

TEST(Audio, StreamsStartOnTheSameSampleAndLoopWithoutAGap)
{
    Phone phone;
    const AudioClip& clip = *Audio::Current().Find(Hum);
    std::vector<float> once(2 * SamplesPerSecond);
    ASSERT_EQ(OggStream::Open(clip.file)->Read(once), once.size());
    ASSERT_GT(std::ranges::max(once), 0.01F);

    MusicMixer mixer;
    const auto looping = mixer.Prepare(clip, true, 0.5F);
    // Prepared streams stay silent until StartPrepared, which lets both begin on the same sample.
    EXPECT_EQ(Mix(mixer, 100), std::vector<float>(100));
    const auto single = mixer.Prepare(clip, false, 0.5F);
    mixer.StartPrepared();
    // Two streams at half volume add up to the original exactly, so any shift between them would
    // show. In the next round only the looping one is left, at half the level.
    EXPECT_TRUE(Mix(mixer, once.size()) == once);

    std::ranges::for_each(once, [](float& sample) { sample /= 2; });
    EXPECT_TRUE(Mix(mixer, once.size()) == once);
    EXPECT_TRUE(single->HasEnded());
    EXPECT_FALSE(looping->HasEnded());
}

TEST(Audio, WhenChannelsRunShortOnlyALessImportantSoundGivesWay)
{
    Phone phone;
    // Picks SDL's dummy driver, so no sound hardware is needed; it must be set before the speaker
    // opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto speaker = Speaker::Open();
    ASSERT_TRUE(speaker);
    const auto play = [&](int priority) {
        return speaker->Play(*Audio::Current().Find(Hum), true, priority, 1);
    };

    auto minor = play(9);
    std::vector<std::unique_ptr<Voice>> voices;
    // A higher number means less important. Sounds of priority 2 fill the channels until the one
    // with 9 is dropped; the limit of 100 ends the loop if that never happens.
    while (voices.size() < 100 && !minor->HasEnded())
        voices.push_back(play(2));
    ASSERT_TRUE(minor->HasEnded());
    // With only equals left, a new sound is refused.
    EXPECT_FALSE(play(2));

    minor.reset();
    EXPECT_TRUE(std::ranges::none_of(voices, &Voice::HasEnded));
}

} // namespace
} // namespace zelmo
