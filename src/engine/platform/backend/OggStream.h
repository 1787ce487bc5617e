#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;
struct _SDL_AudioStream;

namespace zelmo {

/// Decodes an Ogg Vorbis file a little at a time, into interleaved stereo at `SampleRate`.
class OggStream {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// Reads the headers only. Null when the file is missing or is no Ogg Vorbis.
    static std::unique_ptr<OggStream> Open(const std::filesystem::path& path, bool loop = false);

    ~OggStream();

    /// Seconds.
    float Length() const;

    /// Fills the buffer and returns how many samples that took: fewer than it holds only at the end.
    std::size_t Read(std::span<float> samples);

private:
    OggStream(std::unique_ptr<OggVorbis_File> opened, bool loop);

    void DecodeMore();

    std::unique_ptr<OggVorbis_File> file;
    _SDL_AudioStream* converter = nullptr;
    bool looping;
    bool justRewound = false;
    bool exhausted = false;
};

} // namespace zelmo
