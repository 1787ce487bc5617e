/*
 * Keeps a list of playings whose state comes from the real clock, so it is the same with or
 * without a speaker. Starting one only records it; the end of the frame drops those that are over,
 * offers new ones to the speaker and passes gains to the voices already sounding.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Resources.h"
#include "engine/platform/backend/OggStream.h"
#include "engine/platform/backend/Speaker.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

std::optional<AudioClip> Load(const std::string& name)
{
    const std::string path = "audio/" + name + ".ogg";
    const std::optional<std::filesystem::path> file = Resources::Find(path);
    if (const auto stream = file ? OggStream::Open(*file) : nullptr)
        return AudioClip{*file, stream->Length()};
    Log::Warning("The sound {} is {}", path, file ? "not an Ogg Vorbis file" : "missing");
    return std::nullopt;
}

float GainOf(const Playback& playback)
{
    return playback.source && !playback.source->mute ? Clamp01(playback.source->volume) : 0;
}

/// The device runs a little behind the clock, so a voice may sound on to the end of its clip.
bool IsOver(const std::shared_ptr<Playback>& playback)
{
    const bool ringing = playback->voice && !playback->voice->HasEnded();
    return playback->stopped || !playback->source || (!playback->IsPlaying() && !ringing);
}

} // namespace

bool Playback::IsPlaying() const
{
    return !stopped && (loop || Time::Current().PreciseReal() - startedAt < clip->length);
}

float Playback::PlayTime() const
{
    // For a looping 3-second clip, 7.5 seconds after the start gives 1.5.
    return IsPlaying()
               ? static_cast<float>(std::fmod(Time::Current().PreciseReal() - startedAt, clip->length))
               : 0;
}

Audio::Audio(bool useSoundDevice) : speaker(useSoundDevice ? Speaker::Open() : nullptr) {}

Audio::~Audio() = default;

int Audio::PlayCount(const std::string& clip)
{
    // Looks without inserting: an entry made here would not be new to `Find`, which would then
    // never load the clip.
    const auto& clips = Current().clips;
    return clips.contains(clip) ? clips.at(clip).playCount : 0;
}

bool Audio::IsAudible(const std::string& clip)
{
    const AudioClip* wanted = Current().Find(clip);
    return std::ranges::any_of(Current().playbacks, [&](const auto& playback) {
        return playback->clip == wanted && playback->IsPlaying() && GainOf(*playback) > 0;
    });
}

const AudioClip* Audio::Find(const std::string& name)
{
    // A failed load keeps its empty entry, so it is neither retried nor warned of again. Map nodes
    // do not move, so the returned pointer holds while clips are added.
    const auto [entry, isNew] = clips.try_emplace(name);
    std::optional<AudioClip>& clip = entry->second.clip;
    if (isNew && !name.empty())
        clip = Load(name);
    return clip ? &*clip : nullptr;
}

std::shared_ptr<Playback> Audio::Start(AudioSource& source)
{
    const AudioClip* clip = Find(source.clip);
    if (!clip)
        return nullptr;
    ++clips[source.clip].playCount;
    return playbacks.emplace_back(
        std::make_shared<Playback>(Playback{source, clip, source.loop, Time::Current().PreciseReal()}));
}

void Audio::EndFrame(bool inForeground)
{
    // Must come first: it removes playbacks whose source is gone, and `Sound` reads the source's
    // priority.
    std::erase_if(playbacks, IsOver);
    if (!speaker)
        return;
    for (const auto& playback : playbacks)
        Sound(*playback, inForeground ? GainOf(*playback) : 0);
    speaker->EndFrame();
}

void Audio::Sound(Playback& playback, float gain)
{
    // Offered once only: a playback that got no voice stays silent to its end, though its clock
    // runs on.
    if (!std::exchange(playback.offered, true))
        playback.voice = speaker->Play(*playback.clip, playback.loop, playback.source->priority, gain);
    else if (playback.voice)
        playback.voice->SetGain(gain);
}

} // namespace zelmo
