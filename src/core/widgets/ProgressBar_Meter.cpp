/*
 * Shows a value by scaling the "Meter" sprite along x, and stands markers along the width of the
 * "Background" sprite. OnCreate looks up both sprites, and until then a new value only logs a
 * warning. Initialize leads through the base class to Reset, which redraws the meter and replaces
 * the markers.
 */
#include "core/widgets/ProgressBar_Meter.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Log.h"

namespace zelmo {
namespace {

constexpr float MarkerDepth = -2;

} // namespace

void ProgressBar_Meter::OnCreate()
{
    backgroundSprite = Object().Find<SpriteRenderer>("Background");
    meterSprite = Object().Find<SpriteRenderer>("Meter");
    if (!backgroundSprite || !meterSprite)
        Log::Error(
            "The progress bar {} must have children named 'Background' and 'Meter' that carry sprites.",
            Object().Path());
}

void ProgressBar_Meter::Initialize(float newMaxValue, float newStartValue,
                                   const std::vector<float>& newMarkerLocations)
{
    // Stored first, because the call below ends in Reset, which places the markers from this list.
    markerLocations = newMarkerLocations;
    Initialize(newMaxValue, newStartValue);
}

void ProgressBar_Meter::SetCurrentValue(float value)
{
    ProgressBar::SetCurrentValue(value);
    // The base class only caps the value at the maximum, so the clamp supplies the lower bound: -5
    // of 20 stays -5 in currentValue but is drawn as 0.
    if (meterSprite && maxValue != 0)
        meterSprite->Object().SetScale({Clamp01(FractionOf(currentValue)), 1, 1});
    else
        Log::Warning("The progress bar {} is not set up yet.", Object().Path());
}

void ProgressBar_Meter::Reset()
{
    SetCurrentValue(startValue);
    if (meterSprite)
        meterSprite->Object().SetScale({FractionOf(currentValue), 1, 1});
    // The list is emptied as it is walked, ready for the new markers. Entries whose object is
    // already gone are skipped.
    for (const auto& placed : std::exchange(markerObjects, {}))
        if (placed)
            placed->Destroy();
    if (!markerLocations.empty() && backgroundSprite)
        PlaceMarkers();
}

void ProgressBar_Meter::PlaceMarkers()
{
    if (!marker) {
        Log::Error("The progress bar {} has no marker template.", Object().Path());
        return;
    }
    // The width as drawn, counted from this object's x = 0: a sprite 4 wide at scale 2 gives 8, so
    // a value of 5 out of 20 stands at 2. Values beyond the maximum stand at the right end.
    const Vec3 scale = backgroundSprite->Object().Scale();
    const float width = backgroundSprite->LocalBounds().Width() * scale.x;
    for (const float value : markerLocations)
        markerObjects.emplace_back(
            Object().AddChild(marker).At(Clamp01(FractionOf(value)) * width, 0, MarkerDepth).SetScale(scale));
}

} // namespace zelmo
