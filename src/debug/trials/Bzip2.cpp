#include "debug/trials/Bzip2.h"

#include <array>
#include <bzlib.h>

namespace zelmo {

namespace {

constexpr unsigned PieceBytes = 2048;

/// Takes one stream off the front of `packed`, and says whether it was whole.
bool AppendStream(std::string_view& packed, std::string& content)
{
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK)
        return false;
    stream.next_in = const_cast<char*>(packed.data()); // it is only read
    stream.avail_in = static_cast<unsigned>(packed.size());

    // A piece that is not filled before the stream's end means that the input has run out.
    std::array<char, PieceBytes> piece{};
    int status = BZ_OK;
    while (status == BZ_OK && stream.avail_out == 0) {
        stream.next_out = piece.data();
        stream.avail_out = PieceBytes;
        status = BZ2_bzDecompress(&stream);
        content.append(piece.data(), PieceBytes - stream.avail_out);
    }

    packed.remove_prefix(stream.next_in - packed.data());
    BZ2_bzDecompressEnd(&stream);
    return status == BZ_STREAM_END;
}

} // namespace

std::optional<std::string> DecompressBzip2(std::string_view packed)
{
    std::string content;
    do {
        if (!AppendStream(packed, content))
            return std::nullopt;
    } while (!packed.empty());
    return content;
}

} // namespace zelmo
