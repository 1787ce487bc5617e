/*
 * Draws a bar from two caps and a centre that stretches, with an indicator for each event that has
 * a definition. The full scale comes from the events: Reset sorts them and takes the largest value
 * as the maximum, in place of the one given to Initialize. OnStart measures the sprites and then
 * calls Reset, which builds the indicators; later values go through Redraw, which updates the
 * meter, the value marker and the indicators together.
 */
#include "core/widgets/ProgressBar_ThreeSlice.h"

#include "engine/draw/SpriteClips.h"

namespace zelmo {
namespace {

constexpr Vec3 IndicatorOffset{0, 0, -3};
/// A value of so many times the maximum stands at the very end.
constexpr float FarBeyond = 100;

} // namespace

void ProgressBar_ThreeSlice::IndicatorInstance::Show(std::string_view clip) const
{
    // Redraw calls this for every indicator at every new value, so a clip that is already current
    // must not start again.
    if (indicator->CurrentClip() == clip)
        return;
    indicator->Play(clip);
    if (icon)
        icon->Play(clip);
}

void ProgressBar_ThreeSlice::OnStart()
{
    meter = Object().Find<SpriteRenderer>("Meter");
    leftCap = Object().Find<SpriteRenderer>("Meter/LeftCap");
    rightCap = Object().Find<SpriteRenderer>("Meter/RightCap");
    center = Object().Find<SpriteRenderer>("Meter/Center");
    currentValueMarker = Object().Find<SpriteRenderer>("CurrentValueMarker");

    // The widths have to be known before Reset, which places everything by them. A meter 10 wide
    // with caps of 1 leaves 8 for the centre. The pivot is in the middle, so the left end lies
    // half a width to its left.
    totalWidth = meter->LocalBounds().Width();
    const Vec3 middle = meter->Object().LocalPosition();
    startingPoint = {middle.x - totalWidth / 2, 0, middle.z};
    leftCapWidth = leftCap->LocalBounds().Width();
    centerWidth = totalWidth - leftCapWidth - rightCap->LocalBounds().Width();
    initialCenterWidth = center->LocalBounds().Width();
    Reset();
}

void ProgressBar_ThreeSlice::SetCurrentValue(float value)
{
    ProgressBar::SetCurrentValue(value);
    Redraw();
}

void ProgressBar_ThreeSlice::Reset()
{
    ProgressBar::SetCurrentValue(startValue);
    for (const IndicatorInstance& shown : std::exchange(indicators, {}))
        shown.indicator->Object().Destroy();

    // Puts the largest value last, where the next line reads it. Events of equal value keep the
    // order in which they were added.
    std::ranges::stable_sort(events, {}, &ProgressEvent::value);
    // If no event lies above zero the maximum is 0, and FractionOf then gives 0 for every value.
    maxValue = events.empty() ? 0 : std::max(events.back().value, 0.0F);
    for (const ProgressEvent& event : events)
        CreateIndicator(event);
    Redraw();
}

void ProgressBar_ThreeSlice::CreateIndicator(const ProgressEvent& event)
{
    const auto definition = std::ranges::find(eventDefinitions, event.name, &ProgressEventDefinition::name);
    SceneObject* holder = Object().Find("Indicators");
    // An event without an indicator still counts towards the maximum, which Reset has already
    // taken from the whole list.
    if (definition == eventDefinitions.end() || !definition->indicator || !holder)
        return;
    SceneObject& object = holder->AddChild(definition->indicator);
    object.SetLocalPosition(PositionOf(event.value) + IndicatorOffset);
    indicators.push_back({object.Get<SpriteClips>(), object.Find<SpriteClips>("Icon"), event.value});
    indicators.back().Show("inactive");
}

Vec3 ProgressBar_ThreeSlice::PositionOf(float value) const
{
    const float fraction = FractionOf(value);
    if (fraction <= 0)
        return startingPoint;
    // Zero stands at the left end, while anything above it starts after the left cap. With caps of
    // 1 and a centre of 8, a half stands at 5 and the full value at 9, where the right cap begins.
    // Only a value of 100 times the maximum or more reaches 10.
    return startingPoint +
           Vec3(fraction >= FarBeyond ? totalWidth : leftCapWidth + fraction * centerWidth, 0, 0);
}

void ProgressBar_ThreeSlice::Redraw()
{
    // Reset can run before OnStart, through Initialize or addEvent, when no sprite has been looked
    // up yet. OnStart calls Reset again once they are.
    if (!meter)
        return;
    RedrawMeter();
    if (currentValueMarker) {
        const Vec3 place = currentValueMarker->Object().LocalPosition();
        currentValueMarker->Object().At(PositionOf(currentValue).x, place.y, place.z);
    }
    // Reaching the value exactly is enough to light its indicator.
    for (const IndicatorInstance& shown : indicators)
        shown.Show(currentValue >= shown.value ? "active" : "inactive");
}

void ProgressBar_ThreeSlice::RedrawMeter()
{
    const float fraction = FractionOf(currentValue);
    leftCap->visible = fraction > 0;
    center->visible = fraction > 0;
    rightCap->visible = fraction >= 1;
    // Turns the sprite's own width into the wanted one: half of a centre of 8, from a sprite 2
    // wide, needs a scale of 2.
    center->scale.x = initialCenterWidth > 0 ? fraction * centerWidth / initialCenterWidth : 0;
    const Vec3 place = center->Object().LocalPosition();
    // Scaling works from the middle, so the centre moves left by half of what it lacks. At half of
    // 8 it is 4 wide and sits at -2, from -4 to 0, and its left edge stays where it is when full.
    center->Object().At((fraction - 1) * centerWidth / 2, place.y, place.z);
}

} // namespace zelmo
