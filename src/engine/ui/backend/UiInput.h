#pragma once

#include "engine/input/InputFilter.h"
#include "engine/scene/Module.h"
#include "engine/scene/Ref.h"

#include <map>

namespace zelmo {

class ScrollView;
class TextField;
class UiControl;
class UiWidget;

/// Hands touches to the widgets under them, and keys to the text field that has the focus.
class UiInput final : public Module<UiInput>, private InputFilter {
public:
    UiInput();
    ~UiInput();

    /// The widget that would swallow a touch at this pixel, or null.
    static UiWidget* WidgetAt(Vec2 pixel);

    static TextField* FocusedField();
    /// Null closes the keyboard.
    static void SetFocus(TextField* field);

private:
    struct Touch {
        Vec2 start{0};
        Ref<UiWidget> widget;
        Ref<UiControl> control;  ///< while lifting the finger may still tap it
        Ref<ScrollView> dragged; ///< once the finger has moved far enough
    };

    bool FingerDown(int finger, Vec2 position) override;
    void FingerMoved(int finger, Vec2 position) override;
    void FingerUp(int finger, Vec2 position) override;
    void FingerCancelled(int finger) override;
    bool Wheel(Vec2 position, float notches) override;
    bool KeyDown(const KeyPress& press) override;
    bool Text(std::string_view text) override;

    bool IsHeld(const UiControl& control) const;
    void TryToBeginDrag(Touch& touch, Vec2 position);
    Touch EndTouch(int finger, bool fling);

    std::map<int, Touch> touches;
    Ref<TextField> focused;
};

} // namespace zelmo
