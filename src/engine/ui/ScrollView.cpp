#include "engine/ui/ScrollView.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

/// Lengths are canvas units, speeds units a second, and rates are per second.
constexpr float FrictionRate = 3;
constexpr float GlideRate = 18;
constexpr float RestingSpeed = 8;
constexpr float CatchingSpeed = 120;
constexpr float ArrivalDistance = 0.25F;
constexpr float WheelStep = 64;
constexpr float RevealMargin = 16;
constexpr float IndicatorWidth = 3;
constexpr float IndicatorMargin = 3;
constexpr float ShortestIndicator = 24;

} // namespace

ScrollView::ScrollView(SceneObject& content, ScrollAxis axis) : content(UiRect::Of(content)), axis(axis)
{
    this->content->Stretch().alignment = anchor::TopLeft;
    this->content->fitHeight = axis == ScrollAxis::Vertical;
    this->content->fitWidth = axis == ScrollAxis::Horizontal;
}

void ScrollView::ScrollTo(float newOffset)
{
    Catch();
    Box().CurrentSize();
    MoveTo(newOffset);
}

void ScrollView::Reveal(SceneObject& descendant)
{
    const Rect onScreen = UiRect::Of(descendant).ScreenBounds();
    const Affine windowToScreen = content->Parent()->ToScreen();
    if (dragging || windowToScreen.IsFlat())
        return;

    const Rect target = Insets::All(-RevealMargin).Inside(windowToScreen.Inverse().Apply(onScreen));
    const Rect window = content->Parent()->Area();
    const Vec2 shift =
        glm::max(window.min - target.min, Vec2(0)) + glm::min(window.max - target.max, Vec2(0));
    if (const float distance = glm::dot(shift, Direction()); distance != 0)
        GlideTo(offset + distance);
}

void ScrollView::FinishLayout()
{
    const Vec2 excess = content->Area().Size() - content->Parent()->Area().Size();
    range = std::max(glm::dot(excess, glm::abs(Direction())), 0.0F);
    MoveTo(offset);
}

void ScrollView::DrawOverChildren(Painter& painter, const Rect& area)
{
    if (!CanScroll())
        return;

    const bool vertical = axis == ScrollAxis::Vertical;
    const Rect track = Insets::All(IndicatorMargin).Inside(area);
    const float trackLength = vertical ? track.Height() : track.Width();
    const float length = std::max(trackLength * trackLength / (trackLength + range), ShortestIndicator);
    const float start = (trackLength - length) * offset / range;

    const Vec2 size = vertical ? Vec2(IndicatorWidth, length) : Vec2(length, IndicatorWidth);
    const Vec2 corner = vertical ? track.max - size - Vec2(0, start) : track.min + Vec2(start, 0);
    painter.FillRounded({corner, corner + size}, IndicatorWidth, indicatorColor);
}

void ScrollView::OnUpdate()
{
    if (dragging)
        trail.Add(finger, Time::Current().PreciseReal());
    else if (destination)
        Glide(Time::RealDelta());
    else if (speed != 0)
        Coast(Time::RealDelta());
}

void ScrollView::OnDisable()
{
    dragging = false;
    Catch();
}

void ScrollView::BeginDrag(Vec2 pixel)
{
    Catch();
    dragging = true;
    finger = Box().FromScreen(pixel);
    trail = {};
}

void ScrollView::Drag(Vec2 pixel)
{
    if (!dragging || Box().ToScreen().IsFlat())
        return;
    const Vec2 previous = std::exchange(finger, Box().FromScreen(pixel));
    MoveTo(offset + glm::dot(finger - previous, Direction()));
}

void ScrollView::EndDrag(bool fling)
{
    if (std::exchange(dragging, false) && fling)
        speed = glm::dot(trail.Velocity(), Direction());
}

bool ScrollView::Catch()
{
    destination.reset();
    return std::abs(std::exchange(speed, 0.0F)) > CatchingSpeed;
}

bool ScrollView::TurnWheel(float notches)
{
    const float from = destination.value_or(offset);
    if (dragging || (notches > 0 ? from <= 0 : from >= range))
        return false;
    GlideTo(from - notches * WheelStep);
    return true;
}

void ScrollView::GlideTo(float newOffset)
{
    speed = 0;
    destination = std::clamp(newOffset, 0.0F, range);
}

void ScrollView::Coast(float seconds)
{
    const float slowed = speed * std::exp(-FrictionRate * seconds);
    const float wanted = offset + (speed - slowed) / FrictionRate;
    MoveTo(wanted);
    speed = offset == wanted && std::abs(slowed) > RestingSpeed ? slowed : 0;
}

void ScrollView::Glide(float seconds)
{
    const float end = std::min(*destination, range);
    MoveTo(Lerp(end, offset, std::exp(-GlideRate * seconds)));
    if (std::abs(end - offset) < ArrivalDistance) {
        MoveTo(end);
        destination.reset();
    }
}

void ScrollView::MoveTo(float newOffset)
{
    offset = std::clamp(newOffset, 0.0F, range);
    content->position = Direction() * offset;
}

Vec2 ScrollView::Direction() const
{
    return axis == ScrollAxis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
}

} // namespace zelmo
