/*
 * Turns a position into a wire colour, from its distances to both robots and the gap between them,
 * with FromHsb and Paled doing the conversion.
 */
#include "maze/grid/TileColor.h"

namespace zelmo {
namespace {

Color FromHsb(Vec3 hsb)
{
    constexpr float DegreesPerSector = 60;
    constexpr float Sectors = 6;
    const float saturation = hsb.y;
    const float brightness = hsb.z;
    const auto channel = [&](float firstSector) {
        const float sector = glm::mod(firstSector + hsb.x / DegreesPerSector, Sectors);
        // For pure red the sectors 5, 3 and 1 clamp to 0, 1 and 1, so red keeps the brightness and
        // the others drop to 0.
        return Clamp01(brightness * (1 - saturation * Clamp01(std::min(sector, 4 - sector))));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color Paled(Vec3 hsb, float distance, float span)
{
    constexpr float Falloff = 3;
    constexpr float LeastDivisor = 0.25F;
    return Lerp(White, FromHsb(hsb), Clamp01(span / (Falloff * distance + LeastDivisor)));
}

} // namespace

Color TileColor(Vec3 position, const RobotColor& start, const RobotColor& goal)
{
    const float toStart = glm::distance(position, start.position);
    const float toGoal = glm::distance(position, goal.position);
    const float span = glm::distance(start.position, goal.position);

    if (toStart > toGoal && toStart > span)
        return Paled(goal.hsb, toGoal, span);
    if (toGoal > toStart && toGoal > span)
        return Paled(start.hsb, toStart, span);
    // Hues blend as numbers: halfway from 0 to 240 is 120, green. If both robots share a spot, the
    // start colour is taken without dividing by zero.
    return FromHsb(Lerp(start.hsb, goal.hsb, span > 0 ? Clamp01(toStart / span) : 0));
}

} // namespace zelmo
