#pragma once

#include "restaurant/Emotion.h"

#include <array>
#include <optional>
#include <string_view>

namespace zelmo {

/// What holds for every level of the restaurant, as the file "rules.json" among its level files gives it.
struct RestaurantRules {
    static constexpr auto LevelFolder = "levels/restaurant";
    static constexpr auto FileName = "rules.json";

    /// For each station's emotion: 0 wrong, 1 ok, 2 good, 3 great. Anything else scores nothing.
    using EmotionScore = std::array<int, EmotionCount + 1>;
    /// A row for each emotion of a customer. No customer has the last, any mood, whose row scores nothing.
    using ScoreTable = std::array<EmotionScore, EmotionCount + 1>;

    ScoreTable scores{};

    /// Reads a rules file. A bad one is refused, and logged with its path, the key and what it should hold.
    static std::optional<RestaurantRules> Parse(std::string_view path, std::string_view json);
    /// Reads the file in that folder of the resources, which is refused as well when it is missing.
    static std::optional<RestaurantRules> Load(std::string_view levelFolder = LevelFolder);
};

} // namespace zelmo
