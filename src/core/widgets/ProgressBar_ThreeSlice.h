#pragma once

#include "core/widgets/ProgressBar.h"
#include "engine/scene/Template.h"

namespace zelmo {

class SpriteClips;
class SpriteRenderer;

/// A bar of two caps and a stretched centre that is full at its last marker. Each marker has an indicator
/// that lights up as the value passes it.
///
/// Its children are "Meter", which gives the whole width, "Meter/LeftCap", "Meter/RightCap", "Meter/Center",
/// "CurrentValueMarker" (optional) and "Indicators". The sprites have their pivots in the centre.
class ProgressBar_ThreeSlice final : public ProgressBar {
public:
    /// The indicator and its child "Icon" have the clips "inactive" and "active".
    struct ProgressEventDefinition {
        std::string name;
        Template indicator;
    };

    std::vector<ProgressEventDefinition> eventDefinitions;

    void SetCurrentValue(float value) override;
    void Reset() override;

private:
    struct IndicatorInstance {
        Ref<SpriteClips> indicator;
        Ref<SpriteClips> icon;
        float value;

        void Show(std::string_view clip) const;
    };

    void OnStart() override;

    void CreateIndicator(const ProgressEvent& event);
    Vec3 PositionOf(float value) const;
    void Redraw();
    void RedrawMeter();

    Ref<SpriteRenderer> meter;
    Ref<SpriteRenderer> leftCap;
    Ref<SpriteRenderer> rightCap;
    Ref<SpriteRenderer> center;
    Ref<SpriteRenderer> currentValueMarker;
    Vec3 startingPoint{0};
    float totalWidth = 0;
    float leftCapWidth = 0;
    float centerWidth = 0;
    float initialCenterWidth = 0;
    std::vector<IndicatorInstance> indicators;
};

} // namespace zelmo
