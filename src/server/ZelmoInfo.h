#pragma once

#include "engine/draw/Sprite.h"

#include <string>

namespace zelmo {

/// One talent of the user.
struct ZelmoInfo {
    std::string zelmoTitle;
    std::string zelmoURL; ///< of its large picture
    std::string zelmoDescription;
    std::string zelmoStars; ///< with one decimal: "4.0"
    std::string zelmoID;
    Sprite zelmoImage; ///< empty until it is downloaded, and when that fails
};

} // namespace zelmo
