/*
 * Passes decoded Vorbis blocks through an SDL audio stream, which converts their rate, channels
 * and sample format to what Read hands out. Read keeps asking DecodeMore for blocks until the
 * converter holds enough or the exhausted flag is set. A loop rewinds the file without flushing
 * the converter, so the end and the beginning pass through it as one continuous sound.
 */
#include "engine/platform/backend/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <utility>

namespace zelmo {

std::unique_ptr<OggStream> OggStream::Open(const std::filesystem::path& path, bool loop)
{
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), opened.get()) != 0)
        return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream(std::move(opened), loop));
    // The length is negative for a file that cannot be sought in, so such files are refused along
    // with empty ones.
    return stream->converter && stream->Length() > 0 ? std::move(stream) : nullptr;
}

OggStream::OggStream(std::unique_ptr<OggVorbis_File> opened, bool loop)
    : file(std::move(opened)), looping(loop)
{
    const vorbis_info* format = ov_info(file.get(), -1);
    converter = SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(format->channels),
                                   static_cast<int>(format->rate), AUDIO_F32SYS, Channels, SampleRate);
}

OggStream::~OggStream()
{
    SDL_FreeAudioStream(converter);
    ov_clear(file.get());
}

float OggStream::Length() const
{
    return static_cast<float>(ov_time_total(file.get(), -1));
}

std::size_t OggStream::Read(std::span<float> samples)
{
    const int wanted = static_cast<int>(samples.size_bytes());
    // This counts converted bytes: a full 4096-byte block of 22050 Hz mono becomes about 32768
    // bytes of 44100 Hz float stereo.
    while (!exhausted && SDL_AudioStreamAvailable(converter) < wanted)
        DecodeMore();
    const int got = SDL_AudioStreamGet(converter, samples.data(), wanted);
    return got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0;
}

void OggStream::DecodeMore()
{
    constexpr int LittleEndian = 0;
    constexpr int BytesPerSample = 2;
    constexpr int Signed = 1;
    std::array<char, 4096> bytes;
    const long count =
        ov_read(file.get(), bytes.data(), bytes.size(), LittleEndian, BytesPerSample, Signed, nullptr);
    // Zero is the end of the file and a negative count an error; both go on to rewind or stop.
    if (count > 0) {
        justRewound = false;
        exhausted = SDL_AudioStreamPut(converter, bytes.data(), static_cast<int>(count)) != 0;
        return;
    }
    // A damaged file that gives nothing even from its beginning must not be rewound for ever.
    exhausted = !looping || std::exchange(justRewound, true) || ov_pcm_seek(file.get(), 0) != 0;
    // The converter holds back a few samples for resampling, and without a flush the last of the
    // sound would stay inside.
    if (exhausted)
        SDL_AudioStreamFlush(converter);
}

} // namespace zelmo
