/*
 * Stores a bar's range and its named markers, and calls the virtual Reset after each change, so
 * that a subclass rebuilds itself and the value returns to the start.
 */
#include "core/widgets/ProgressBar.h"

#include "engine/platform/Log.h"

namespace zelmo {

void ProgressBar::Initialize(float newMaxValue, float newStartValue)
{
    // Written as a negation so that NaN is caught too, for which `<= 0` would be false. The value
    // is stored all the same, and FractionOf then yields 0.
    if (!(newMaxValue > 0))
        Log::Error("ProgressBar Initialize was passed a max value of <0.0f or NaN");
    maxValue = newMaxValue;
    startValue = newStartValue;
    Reset();
}

void ProgressBar::Initialize(float newMaxValue, float newStartValue, const std::vector<float>&)
{
    Initialize(newMaxValue, newStartValue);
}

void ProgressBar::addEvent(float value, std::string eventName)
{
    events.push_back({value, std::move(eventName)});
    Reset();
}

} // namespace zelmo
