#include "telemetry/upload/Gzip.h"

#include "engine/platform/Log.h"

#define ZLIB_CONST
#include <zlib.h>

namespace zelmo {
namespace {

/// zlib's largest window, with the flag that asks for gzip's header and trailer.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

z_stream StreamReading(std::string_view input)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void WriteTo(z_stream& stream, char* buffer, std::size_t size)
{
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = static_cast<uInt>(size);
}

} // namespace

std::string Gzip(std::string_view text)
{
    z_stream stream = StreamReading(text);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        Log::Fatal("There is no memory to compress a batch");
    std::string bytes(deflateBound(&stream, text.size()), '\0');
    WriteTo(stream, bytes.data(), bytes.size());
    deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    // A copy, so that a post that waits for long does not hold the whole buffer.
    return bytes.substr(0, stream.total_out);
}

std::optional<std::string> Gunzip(std::string_view bytes)
{
    z_stream stream = StreamReading(bytes);
    std::string text;
    int status = inflateInit2(&stream, GzipWindow);
    while (status == Z_OK) {
        char chunk[2048];
        WriteTo(stream, chunk, sizeof(chunk));
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, sizeof(chunk) - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? std::optional(text) : std::nullopt;
}

} // namespace zelmo
