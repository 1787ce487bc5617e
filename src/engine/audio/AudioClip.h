#pragma once

#include <filesystem>

namespace zelmo {

/// An Ogg Vorbis file that is known to be readable.
struct AudioClip {
    std::filesystem::path file;
    float length = 0; ///< seconds
};

} // namespace zelmo
