#pragma once

#include "core/widgets/ProgressBar.h"
#include "engine/scene/Template.h"

namespace zelmo {

class SpriteRenderer;

/// A bar that stretches its child "Meter" over its child "Background". Both sprites have their pivot on the
/// left edge.
class ProgressBar_Meter final : public ProgressBar {
public:
    Template marker;
    std::vector<float> markerLocations; ///< the values at which markers stand

    using ProgressBar::Initialize;
    void Initialize(float newMaxValue, float newStartValue,
                    const std::vector<float>& newMarkerLocations) override;
    void SetCurrentValue(float value) override;
    void Reset() override;

private:
    void OnCreate() override;

    void PlaceMarkers();

    Ref<SpriteRenderer> backgroundSprite;
    Ref<SpriteRenderer> meterSprite;
    std::vector<Ref<SceneObject>> markerObjects;
};

} // namespace zelmo
