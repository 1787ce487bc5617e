#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelmo {

/// Text kept compressed, for text that is held for long and read seldom: the elements of a sheet's sprites
/// take a few megabytes as text while a game is played, and each is read only when its sprite is rasterised.
class PackedText {
public:
    explicit PackedText(std::string_view text);

    std::string Unpacked() const;
    /// What it holds.
    size_t Bytes() const { return packed.size(); }

private:
    std::string packed;
    size_t size;
};

} // namespace zelmo
