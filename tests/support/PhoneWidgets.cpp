/*
 * Finds where to touch an object and refuses when a player could not. Tap scrolls the target into
 * view, works out a pixel for a widget or a world object, checks that nothing else lies over it
 * and then sends a real tap. ScrollTo uses real drags too, so both step frames and can change the
 * scene. The readers at the end look at texts without stepping.
 */
#include "support/Phone.h"

#include "engine/draw/Camera.h"
#include "engine/draw/TextRenderer.h"
#include "engine/input/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/backend/UiInput.h"

namespace zelmo {
namespace {

// Bounds the loop for a view whose content never brings the target near.
constexpr int MostDrags = 60;
/// As shares of a scroll view's length.
constexpr float LongestDrag = 0.45F;
// Together with the 0.5 of half a view, this lets the target's middle lie up to 45 % of the length
// from the centre. That equals LongestDrag, so a drag that is needed does not carry the target
// past the centre.
constexpr float EdgeMargin = 0.05F;

[[noreturn]] void FailToReach(const SceneObject& target, std::string_view reason)
{
    throw std::runtime_error(fmt::format("\"{}\" cannot be touched: it is {}", target.Path(), reason));
}

[[noreturn]] void FailAsCovered(const SceneObject& target, const Component& cover)
{
    FailToReach(target, fmt::format("covered by \"{}\"", cover.Object().Path()));
}

// Aims at the middle of the part that shows, so a widget that is half clipped is still touched
// where it can be seen.
Vec2 PointOnWidget(SceneObject& target)
{
    const auto shown = UiRect::Of(target).VisibleScreenBounds();
    if (!shown)
        FailToReach(target, "hidden or off the screen");

    // A label is tapped for the button around it, but only what takes no touches itself may be stood in for.
    const UiWidget* hit = UiInput::WidgetAt(shown->Centre());
    // If the target takes touches, a different widget on top is a cover, even its own child. If
    // not, a widget that contains it or lies inside it may receive the tap, but a sibling may not.
    const bool takesTouches = std::ranges::any_of(target.GetAll<UiWidget>(), &UiWidget::TakesTouches);
    if (hit && &hit->Object() != &target &&
        (takesTouches || !(target.IsWithin(hit->Object()) || hit->Object().IsWithin(target))))
        FailAsCovered(target, *hit);
    return shown->Centre();
}

// Uses the first camera that has no target of its own and sees the object's layer. Widgets are
// checked before colliders, and any widget at the pixel counts as a cover.
Vec2 PointInWorld(const SceneObject& target)
{
    const auto cameras = Camera::All();
    const auto camera = std::ranges::find_if(cameras, [&](const Camera* candidate) {
        return !candidate->target && candidate->Sees(target.layer);
    });
    if (camera == cameras.end())
        FailToReach(target, "seen by no camera");

    // The offset is in the object's own space, so it passes through ToWorld with the rest. Without
    // a collider the object's origin is used, and other colliders there do not count as covers.
    const auto* collider = target.Get<Collider2D>();
    const Vec2 pixel =
        (*camera)->WorldToScreen(target.ToWorld(Vec3(collider ? collider->offset : Vec2(0), 0)));
    if (!Rect{Vec2(0), Screen::Size()}.Contains(pixel))
        FailToReach(target, "off the screen");
    if (const UiWidget* widget = UiInput::WidgetAt(pixel))
        FailAsCovered(target, *widget);
    if (const auto* front = Collider2D::FrontMostAt(pixel);
        collider && front && !front->Object().IsWithin(target))
        FailAsCovered(target, *front);
    return pixel;
}

/// From the outermost inwards, each with what it has to show: the next view, or the target.
std::vector<std::pair<ScrollView*, SceneObject*>> ScrollViewsAround(SceneObject& target)
{
    // The walk goes outwards and inserts at the front. For a target in list B inside list A it
    // gives (A, B), then (B, target). A view counts only if the target is in its content, which
    // leaves out things beside it such as a scroll bar.
    std::vector<std::pair<ScrollView*, SceneObject*>> views;
    SceneObject* inner = &target;
    for (SceneObject* outer = target.Parent(); outer; outer = outer->Parent())
        if (auto* view = outer->Get<ScrollView>(); view && target.IsWithin(view->Content()))
            views.emplace(views.begin(), view, std::exchange(inner, outer));
    return views;
}

void DragIntoView(Phone& phone, ScrollView& view, SceneObject& target)
{
    const Vec2 axis = view.Axis() == ScrollAxis::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    // Positions are measured only once the view has come to rest. One that still moves after the
    // default limit of Until ends the loop.
    for (int drag = 0; drag < MostDrags && phone.Until([&] { return !view.IsMoving(); }); ++drag) {
        const auto window = view.Box().VisibleScreenBounds();
        if (!window)
            return;
        const float length = glm::dot(window->Size(), axis);
        // Positive when the target lies below or left of the centre, which is also the way the
        // finger must move. In a view 400 pixels high with the target 500 below, drags of 180
        // leave 320 and then 140, which is within the 180 allowed.
        const float distance = glm::dot(window->Centre() - UiRect::Of(target).ScreenBounds().Centre(), axis);
        if (std::abs(distance) <= length * (0.5F - EdgeMargin) || !view.CanMove(axis * distance))
            return;

        // The drag starts at this point, so a widget outside the view that lies over it would take
        // the touch instead.
        const UiWidget* hit = UiInput::WidgetAt(window->Centre());
        if (hit && !hit->Object().IsWithin(view.Object()))
            FailAsCovered(target, *hit);
        phone.Press(window->Centre());
        phone.MoveTo(window->Centre() + axis * std::copysign(length * LongestDrag, distance));
        // Resting before it lifts keeps the finger from flinging.
        phone.Run(150ms);
        phone.Release();
    }
}

} // namespace

void Phone::Tap(SceneObject& target)
{
    if (!target.IsActive())
        FailToReach(target, "inactive");
    ScrollTo(target);
    // Worked out after scrolling, which moves the target. Being under a Canvas decides which way
    // the point is found.
    TapAt(target.GetInParents<Canvas>() ? PointOnWidget(target) : PointInWorld(target));
}

void Phone::ScrollTo(SceneObject& target)
{
    // Outermost first, since an inner view has to show before a drag can start in it.
    for (const auto& [view, inner] : ScrollViewsAround(target))
        DragIntoView(*this, *view, *inner);
}

void Phone::Fill(std::string_view path, std::string text)
{
    auto& field = Get<TextField>(path);
    Tap(field.Object());
    // The tap should have given the field focus; without it, the keys below would go elsewhere.
    if (!field.HasFocus())
        FailToReach(field.Object(), "disabled");
    // Selects all and deletes it before typing, so an empty text leaves an empty field.
    PressKey({.key = Key::A, .control = true});
    PressKey(Key::Backspace);
    Type(std::move(text));
}

std::string Phone::TextOf(std::string_view path) const
{
    const SceneObject& object = Object(path);
    // The field comes before the labels, or a text object inside it would be read instead. An
    // empty text is returned as it is; only an object with no text component throws.
    if (const auto* field = object.Get<TextField>())
        return field->ShownText();
    if (const auto* label = object.GetInChildren<Text>())
        return label->text;
    if (const auto* worldText = object.GetInChildren<TextRenderer>())
        return worldText->text;
    throw std::runtime_error(fmt::format("\"{}\" shows no text", path));
}

std::vector<std::string> Phone::OverflowingTexts() const
{
    std::vector<std::string> paths;
    for (Text* text : Scene::FindAll<Text>())
        if (text->IsOn() && text->Overflows())
            paths.push_back(text->Object().Path());
    for (TextRenderer* text : Scene::FindAll<TextRenderer>())
        if (text->IsOn() && text->visible && text->Overflows())
            paths.push_back(text->Object().Path());
    return paths;
}

std::vector<std::string> Phone::ShrunkTexts(float least) const
{
    std::vector<std::string> paths;
    // Empty texts are passed over, as they draw nothing. World texts have no canvas units and are
    // not looked at.
    for (Text* text : Scene::FindAll<Text>())
        if (text->IsOn() && !text->text.empty() && text->ShownSize() < least)
            paths.push_back(text->Object().Path());
    return paths;
}

} // namespace zelmo
