#pragma once

#include "app/Products.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zelmo {

/// What a program was started with.
struct CommandLine {
    std::filesystem::path settingsFile;
    std::filesystem::path dataFolder;
    std::string link;
    bool listScenes = false;

    // Only the developer's program has these: a player must not be able to pick a level or a seed.
    std::string scene;
    std::optional<std::uint64_t> seed;
    std::string language;
    int frames = 0;
    std::filesystem::path screenshot;

    /// Set when the program has nothing more to do: help was shown, or the options were wrong.
    std::optional<int> exitStatus;

    static CommandLine Parse(Product product, const std::string& description, int argc, char** argv);
};

} // namespace zelmo
