#include "engine/draw/backend/PackedText.h"

#include "engine/platform/Log.h"

#define ZLIB_CONST
#include <zlib.h>

namespace zelmo {
namespace {

/// Art is read while a scene is built, so speed counts for more than the last few bytes.
constexpr int FastestLevel = 1;

Bytef* BytesOf(std::string& text)
{
    return reinterpret_cast<Bytef*>(text.data());
}

const Bytef* BytesOf(std::string_view text)
{
    return reinterpret_cast<const Bytef*>(text.data());
}

} // namespace

PackedText::PackedText(std::string_view text) : size(text.size())
{
    uLongf length = compressBound(text.size());
    std::string bytes(length, '\0');
    if (compress2(BytesOf(bytes), &length, BytesOf(text), text.size(), FastestLevel) != Z_OK)
        Log::Fatal("There is no memory to pack a text of {} bytes", text.size());
    // A copy of the right size, since the bound is larger than the text.
    packed = bytes.substr(0, length);
}

std::string PackedText::Unpacked() const
{
    std::string text(size, '\0');
    uLongf length = size;
    const int status = uncompress(BytesOf(text), &length, BytesOf(packed), packed.size());
    if (status != Z_OK || length != size)
        Log::Fatal("A packed text of {} bytes cannot be unpacked", size);
    return text;
}

} // namespace zelmo
