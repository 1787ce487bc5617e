#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// The tuning of one restaurant level, as its file under Resources/levels/restaurant/ gives it.
struct Level {
    /// Seconds of a customer's patience, five to a star.
    struct PointValues {
        float initial = 25;
        float customerAddressedBonus = 5;
        float orderedFoodDeliveredBonus = 5;
        float wrongDishBonus = -10;
        float okDishBonus = 2.5F;
        float goodDishBonus = 5;
        float greatDishBonus = 10;
    };

    std::string name = "0"; ///< the level's number
    float duration = 0;     ///< seconds
    std::vector<int> availableSeats;
    /// The chances in percent of the intensities 100, 90, 80, 70, 60 and 50.
    std::array<float, 6> emotionIntensityProbabilities{};
    int concurrentCustomers = 0;
    float averageTimeForNewCustomer = 0; ///< seconds
    int numAvailableEmotions = 1;
    PointValues pointValues;
    int anyMoodUses = 0; ///< -1 for no limit
    int targetCustomers = 1;

    /// Reads a level file. A bad one is refused, and logged with its path and the reason.
    static std::optional<Level> Parse(std::string_view path, std::string_view json);

    /// The intensity that a draw from 0 to 100 stands for.
    int IntensityFor(float draw) const;
};

} // namespace zelmo
