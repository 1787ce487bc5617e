/*
 * Turns finger, wheel and key events into taps, scrolling and typing. A finger that lands on a
 * widget gets an entry in the touch map, which lasts until it lifts or is cancelled. The entry may
 * start with a control to tap, and gives it up once the movement becomes a drag of a scroll view.
 * Keys and text go to the focused field, and are reported as unused when there is none.
 */
#include "engine/ui/backend/UiInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace zelmo {
namespace {

/// How far a finger may wander before it drags, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.02F;

/// From the innermost outwards.
std::vector<ScrollView*> ScrollViewsAround(const UiWidget* widget)
{
    // The widget's own object is searched too. A null widget gives an empty list.
    std::vector<ScrollView*> views;
    for (const SceneObject* object = widget ? &widget->Object() : nullptr; object; object = object->Parent())
        if (auto* view = object->Get<ScrollView>(); view && view->IsOn())
            views.push_back(view);
    return views;
}

} // namespace

UiInput::UiInput()
{
    Input::SetFilter(this);
}

UiInput::~UiInput()
{
    Input::SetFilter(nullptr);
}

UiWidget* UiInput::WidgetAt(Vec2 pixel)
{
    for (Canvas* canvas : Canvas::FrontToBack())
        if (UiWidget* widget = canvas->WidgetAt(pixel))
            return widget;
    return nullptr;
}

TextField* UiInput::FocusedField()
{
    return Current().focused;
}

void UiInput::SetFocus(TextField* field)
{
    if (field)
        Input::StartTextEntry(field->keyboard);
    else if (Current().focused)
        Input::StopTextEntry();
    Current().focused = field;
}

bool UiInput::FingerDown(int finger, Vec2 position)
{
    UiWidget* widget = WidgetAt(position);
    if (!widget) {
        SetFocus(nullptr);
        return false;
    }

    bool caught = false;
    // Every view around the widget gets its Catch call, even after one has returned true. A touch
    // that caught a view presses no control.
    for (ScrollView* view : ScrollViewsAround(widget))
        caught |= view->Catch();

    Touch& touch = touches[finger] = {.start = position, .widget = widget};
    auto* control = dynamic_cast<UiControl*>(widget);
    // One finger holds a control at a time. A second finger on it is still swallowed and may drag,
    // but cannot tap.
    if (control && control->interactable && !caught && !IsHeld(*control)) {
        touch.control = control;
        control->SetPressed(true);
    }
    return true;
}

void UiInput::FingerMoved(int finger, Vec2 position)
{
    Touch& touch = touches[finger];
    if (!touch.dragged)
        TryToBeginDrag(touch, position);

    if (touch.dragged)
        touch.dragged->Drag(position);
    else if (touch.control)
        touch.control->SetPressed(WidgetAt(position) == touch.control.Get());
}

void UiInput::FingerUp(int finger, Vec2 position)
{
    // The entry is gone and the control released before Tapped runs.
    const Touch touch = EndTouch(finger, true);
    if (touch.dragged)
        return;

    const bool withinFocusedField =
        focused && touch.widget && touch.widget->Object().IsWithin(focused->Object());
    // Focus is dropped before the tap is delivered, so that a control which sets the focus in
    // Tapped keeps it.
    if (!withinFocusedField && !dynamic_cast<TextField*>(touch.control.Get()))
        SetFocus(nullptr);
    if (touch.control && touch.control->interactable && WidgetAt(position) == touch.control.Get())
        touch.control->Tapped(touch.control->Box().FromScreen(position));
}

void UiInput::FingerCancelled(int finger)
{
    EndTouch(finger, false);
}

bool UiInput::Wheel(Vec2 position, float notches)
{
    const UiWidget* widget = WidgetAt(position);
    // The innermost view that accepts the turn ends the search.
    for (ScrollView* view : ScrollViewsAround(widget))
        if (view->TurnWheel(notches))
            break;
    return widget != nullptr;
}

bool UiInput::KeyDown(const KeyPress& press)
{
    if (!focused)
        return false;
    focused->PressKey(press);
    return true;
}

bool UiInput::Text(std::string_view text)
{
    if (!focused)
        return false;
    focused->Type(text);
    return true;
}

bool UiInput::IsHeld(const UiControl& control) const
{
    return std::ranges::any_of(touches, [&](const auto& entry) { return entry.second.control == &control; });
}

void UiInput::TryToBeginDrag(Touch& touch, Vec2 position)
{
    const Vec2 way = glm::abs(position - touch.start);
    // On a screen of 1080 by 1920 the finger has to travel 21.6 pixels.
    if (glm::length(way) < DragThreshold * std::min(Screen::Width(), Screen::Height()))
        return;

    const ScrollAxis axis = way.x > way.y ? ScrollAxis::Horizontal : ScrollAxis::Vertical;
    // The innermost free view that scrolls along the main direction wins; a tie counts as
    // vertical. If none fits, the touch can still end as a tap, and the next move tries again.
    for (ScrollView* view : ScrollViewsAround(touch.widget)) {
        if (view->Axis() == axis && view->CanScroll() && !view->dragging) {
            // Taking the control out of the entry keeps FingerUp from tapping it after the drag.
            if (UiControl* control = std::exchange(touch.control, nullptr))
                control->SetPressed(false);
            touch.dragged = view;
            view->BeginDrag(touch.start);
            return;
        }
    }
}

UiInput::Touch UiInput::EndTouch(int finger, bool fling)
{
    // Copied, because erasing the entry would leave a reference dangling.
    const Touch touch = touches[finger];
    touches.erase(finger);
    if (touch.control)
        touch.control->SetPressed(false);
    if (touch.dragged)
        touch.dragged->EndDrag(fling);
    return touch;
}

} // namespace zelmo
