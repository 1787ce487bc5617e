#pragma once

#include "core/save/GameData.h"

#include <optional>
#include <string_view>

namespace zelmo {

/// What a save file holds.
struct SaveFile {
    GameData data;
    /// Found only in files from before the keyring was used.
    std::string password;
    std::string token;

    /// None for anything but a `GameData` document with well-formed values. Missing fields keep their
    /// defaults.
    static std::optional<SaveFile> Parse(std::string_view xml);
    static std::string Format(const GameData& data);
};

} // namespace zelmo
