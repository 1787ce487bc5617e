/*
 * Hands out one constant table of talents as a span over static storage, so callers share it
 * without copying and may keep the span as long as the program runs.
 */
#include "localserver/Samples.h"

namespace zelmo::localserver {

std::span<const SampleTalent> SampleTalents()
{
    // The shared page lists the talents in this order and uses the id as the picture's name, as in
    // "/pictures/9001.png". The flag after the id selects the gold scalloped rim.
    static constexpr SampleTalent talents[] = {
        {9001, false, "Focus (sample)", "Staying with a task while much else goes on.", 4.5, Emblem::Target,
         0x4F5BD5},
        {9002, false, "Quick Thinking (sample)", "Deciding well when time is short.", 4, Emblem::Bolt,
         0xF29D1F},
        {9003, false, "Empathy (sample)", "Noticing how other people feel.", 4, Emblem::Heart, 0xF0615A},
        {9004, false, "Planning (sample)", "Seeing the steps before taking the first.", 3.5, Emblem::Steps,
         0x19B8A6},
        {9005, false, "Adaptability (sample)", "Finding a new way when the rules change.", 3.5, Emblem::Drop,
         0x2A9DF4},
        {9006, false, "Persistence (sample)", "Trying again after a setback.", 3, Emblem::Star, 0x5DAE3B},
        {9101, true, "Leadership (sample)", "Bringing people and plans together.", 4.5, Emblem::Crown,
         0x8A4FD5},
        {9102, true, "Problem Solving (sample)", "Turning a hard question into easy ones.", 4, Emblem::Gem,
         0x24365E},
    };
    return talents;
}

} // namespace zelmo::localserver
