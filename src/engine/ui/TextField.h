#pragma once

#include "engine/draw/TextLayout.h"
#include "engine/input/Input.h"
#include "engine/ui/UiControl.h"

namespace zelmo {

/// One line of editable text, which scrolls sideways when it is long. Tab moves on to the canvas's next
/// field. Enter submits, or moves on when nobody listens to `OnSubmit`.
class TextField final : public UiControl {
public:
    std::string text;
    bool masked = false;
    std::size_t characterLimit = 256;
    KeyboardType keyboard = KeyboardType::Text;
    Ref<SceneObject> placeholder; ///< active while the text is empty

    float size = 16;
    Color color = Black;
    Color focusColor = Black; ///< of the caret, the selection and the ring around the box
    float radius = 0;         ///< of that ring
    Insets padding = Insets::Sides(12);

    Event<const std::string&> OnChanged; ///< by the player
    Event<> OnSubmit;

    TextField();

    /// Takes the keyboard, with the caret at the end.
    void Focus();
    void Unfocus();
    bool HasFocus() const;
    /// The text, or a dot for each character while it is masked.
    std::string ShownText() const;

    void Draw(Painter& painter, const Rect& area) override;

private:
    friend class UiInput;

    void OnStart() override { ShowPlaceholder(); }
    void OnLateUpdate() override;
    void OnDisable() override { Unfocus(); }
    void Tapped(Vec2 point) override;

    void Type(std::string_view typed);
    void PressKey(const KeyPress& press);
    void PressShortcut(Key key);
    void Submit();
    std::vector<TextField*> FieldsOfCanvas() const;
    void FocusNeighbour(int step);
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    void MoveCaret(std::size_t character);
    void Reveal();
    void ShowPlaceholder();
    std::size_t Caret() const;
    bool ReadsRightToLeft();
    const TextLayout& Line();
    Rect PlaceLine(const Rect& window);
    float CaretOffset();

    std::size_t caret = 0; ///< in characters
    bool allSelected = false;
    float scroll = 0; ///< how much of a long line lies left of the box
    float caretMovedAt = 0;
    TextLayout line;
};

} // namespace zelmo
