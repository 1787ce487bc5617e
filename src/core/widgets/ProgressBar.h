#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace zelmo {

/// Base of the bars that are drawn with sprites: a value up to a maximum, and named markers along it.
class ProgressBar : public Component {
public:
    struct ProgressEvent {
        float value;
        std::string name;
    };

    float MaxValue() const { return maxValue; }
    float CurrentValue() const { return currentValue; }
    /// Cut off at the maximum; there is no lower bound.
    virtual void SetCurrentValue(float value) { currentValue = std::min(value, maxValue); }

    void Initialize(float newMaxValue, float newStartValue);
    /// Only a meter shows such markers.
    virtual void Initialize(float newMaxValue, float newStartValue,
                            const std::vector<float>& newMarkerLocations);
    /// Back to the start value, with the markers built anew.
    virtual void Reset() { currentValue = startValue; }
    void addEvent(float value, std::string eventName);

protected:
    /// The part of the maximum; 0 while there is none.
    float FractionOf(float value) const { return maxValue > 0 ? value / maxValue : 0; }

    float maxValue = 0;
    float startValue = 0;
    float currentValue = 0;
    std::vector<ProgressEvent> events;
};

} // namespace zelmo
