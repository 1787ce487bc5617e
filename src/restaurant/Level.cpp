/*
 * Turns the JSON text of a level file into a checked level, and turns a random draw into an
 * emotion intensity. Parsing reads the fields first and judges their values afterwards; a level
 * leaves here only when both steps succeed.
 */
#include "restaurant/Level.h"

#include "engine/platform/Log.h"
#include "restaurant/floor/Customer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <numeric>

namespace zelmo {

// A key left out of "pointValues" keeps its default from the struct, so a file may list only the
// values it changes.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Level::PointValues, initial, customerAddressedBonus,
                                                orderedFoodDeliveredBonus, wrongDishBonus, okDishBonus,
                                                goodDishBonus, greatDishBonus)

namespace {

constexpr int FullIntensity = 100;
constexpr int IntensityStep = 10;

// Every key read with `at` is required: a missing one or a wrong type throws, and `Parse` catches
// it. Only "pointValues" may be absent as a whole.
Level Read(const nlohmann::json& file)
{
    Level level;
    file.at("duration").get_to(level.duration);
    file.at("availableSeats").get_to(level.availableSeats);
    file.at("emotionIntensityProbabilities").get_to(level.emotionIntensityProbabilities);
    file.at("concurrentCustomers").get_to(level.concurrentCustomers);
    file.at("averageTimeForNewCustomer").get_to(level.averageTimeForNewCustomer);
    file.at("numAvailableEmotions").get_to(level.numAvailableEmotions);
    file.at("anyMoodUses").get_to(level.anyMoodUses);
    file.at("targetCustomers").get_to(level.targetCustomers);
    level.pointValues = file.value("pointValues", level.pointValues);
    return level;
}

/// Why the level cannot be played, or nothing.
std::string_view FaultOf(const Level& level)
{
    const auto& chances = level.emotionIntensityProbabilities;
    const auto isWhole = [](float chance) { return chance >= 0 && chance == std::floor(chance); };
    // Whole numbers this small add up in a float without rounding, so the exact comparison with
    // 100 holds.
    if (!std::ranges::all_of(chances, isWhole) ||
        std::accumulate(chances.begin(), chances.end(), 0.0F) != 100)
        return "emotionIntensityProbabilities must be whole numbers that sum to 100";
    if (level.duration <= 0)
        return "duration must be above 0";
    if (level.availableSeats.empty())
        return "availableSeats must name a seat";
    if (level.concurrentCustomers < 1 || level.concurrentCustomers > Customer::LookCount)
        return "concurrentCustomers must be from 1 to 13";
    if (level.numAvailableEmotions < 1 || level.numAvailableEmotions > EmotionCount + 1)
        return "numAvailableEmotions must be from 1 to 8";
    if (level.pointValues.initial <= 0)
        return "pointValues.initial must be above 0";
    return {};
}

} // namespace

std::optional<Level> Level::Parse(std::string_view path, std::string_view json)
{
    std::string fault;
    try {
        Level level = Read(nlohmann::json::parse(json));
        // The file name without its extension: "levels/restaurant/3.json" gives "3".
        level.name = std::filesystem::path(path).stem();
        fault = FaultOf(level);
        if (fault.empty())
            return level;
    } catch (const nlohmann::json::exception& error) {
        fault = error.what();
    }
    Log::Error("The level {} is refused: {}", path, fault);
    return std::nullopt;
}

// Subtracts the chances in turn until the draw is used up, going down 10 for each one passed. With
// chances 50, 30, 20, 0, 0, 0, a draw of 60 leaves 10 after the first and falls below 0 at the
// second, which gives 90. A draw of exactly 50 still gives 100. This relies on the chances summing
// to 100.
int Level::IntensityFor(float draw) const
{
    int intensity = FullIntensity;
    for (const float chance : emotionIntensityProbabilities) {
        draw -= chance;
        if (draw <= 0)
            break;
        intensity -= IntensityStep;
    }
    return intensity;
}

} // namespace zelmo
