#pragma once

#include "defence/level/buttons/ButtonController.h"
#include "engine/input/Input.h"

namespace zelmo {

/// A one-line text field in the world. Its object has the `TextRenderer`; its children "Background" and
/// "Label", a placeholder, are optional. Only one field under a parent has the focus.
class TextEntryBox final : public ButtonController {
public:
    std::size_t maxDisplayChars = 16; ///< the last so many are shown while typing
    bool replaceWithStars = false;    ///< masks all but the last character
    KeyboardType keyboardType = KeyboardType::Text;
    float cursorPeriod = 0.5F; ///< seconds

    void SetText(std::string value);
    std::string GetText() const { return Scrub(completeString); }
    bool isEmpty() const { return completeString.empty(); }

    bool Focused() const { return focused; }
    /// Typing starts afresh with each focus.
    void SetFocused(bool focus);

    /// The text without cursors at its ends.
    static std::string Scrub(std::string_view input);

private:
    void OnPressed() override { SetFocused(true); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void TakeTyping();
    void updateTextMesh();

    std::string completeString;
    std::string text; ///< what is shown, before masking
    bool focused = false;
    bool cursorShown = false;
    float cursorTimer = 0.5F;
};

} // namespace zelmo
