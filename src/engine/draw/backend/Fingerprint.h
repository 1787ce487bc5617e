#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace zelmo {

/// A hash of a sequence of parts, which tells sequences apart by their order too.
struct Fingerprint {
    uint64_t value = 0;

    void Add(uint64_t part)
    {
        constexpr uint64_t Odd = 0x9E3779B97F4A7C15;
        value = (std::rotl(value, 23) ^ part) * Odd;
    }
    void Add(std::string_view part)
    {
        Add(part.size());
        Add(std::hash<std::string_view>{}(part));
    }
};

} // namespace zelmo
