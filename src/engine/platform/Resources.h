#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelmo {

/// The files that come with the app, by paths such as "levels/maze/Intro.txt". They lie beside the folder of
/// the program: in "resources", or in "generated" when the build made them. Usable from any thread.
class Resources {
public:
    static std::optional<std::filesystem::path> Find(std::string_view path);
    /// The file's bytes. The caller reports one that is missing.
    static std::optional<std::string> Read(std::string_view path);
};

} // namespace zelmo
