#include "engine/input/FingerTrail.h"

namespace zelmo {

void FingerTrail::Add(Vec2 position, double time)
{
    if (!samples.empty() && samples.back().time >= time)
        samples.pop_back();
    samples.push_back({position, time});
    // One sample from before the span stays, to tell where the finger was when the span began.
    while (samples.size() > 2 && samples[1].time <= time - Span)
        samples.erase(samples.begin());
}

Vec2 FingerTrail::Velocity() const
{
    if (samples.size() < 2)
        return {};
    const Sample& newest = samples.back();
    Sample oldest = samples.front();
    if (const double begin = newest.time - Span; oldest.time < begin) {
        const Sample& next = samples[1];
        const auto part = static_cast<float>((begin - oldest.time) / (next.time - oldest.time));
        oldest = {oldest.position + (next.position - oldest.position) * part, begin};
    }
    return (newest.position - oldest.position) / static_cast<float>(newest.time - oldest.time);
}

} // namespace zelmo
