/*
 * Gathers typed characters for a text field and draws them with a blinking cursor, cutting and
 * deleting by whole UTF-8 characters. SetFocused starts and stops text entry. While focused, each
 * update extends completeString and derives the shown text from its end; otherwise the shown text
 * just loses its cursor. updateTextMesh then masks it if asked and shows the placeholder when it
 * is blank.
 */
#include "defence/level/buttons/TextEntryBox.h"

#include "defence/level/menus/MenuSprites.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/Time.h"

namespace zelmo {

namespace {

constexpr char Cursor = '|';

bool BeginsCharacter(char utf8Byte)
{
    return (utf8Byte & 0xC0) != 0x80;
}

/// Where the last `count` characters of a UTF-8 text begin.
std::size_t StartOfLast(std::string_view text, std::size_t count)
{
    std::size_t start = text.size();
    // Continuation bytes are passed without counting: for "aé", three bytes, a count of 1 stops at
    // 1, where the é begins. A count beyond the length gives 0.
    while (start > 0 && count > 0)
        count -= BeginsCharacter(text[--start]) ? 1 : 0;
    return start;
}

std::string Masked(const std::string& text)
{
    const std::size_t last = StartOfLast(text, 1);
    return std::string(std::ranges::count_if(text.substr(0, last), BeginsCharacter), '*') + text.substr(last);
}

} // namespace

std::string TextEntryBox::Scrub(std::string_view input)
{
    const std::size_t first = input.find_first_not_of(Cursor);
    if (first == std::string_view::npos)
        return {};
    return std::string(input.substr(first, input.find_last_not_of(Cursor) - first + 1));
}

void TextEntryBox::SetText(std::string value)
{
    text = completeString = std::move(value);
    updateTextMesh();
}

void TextEntryBox::SetFocused(bool focus)
{
    // The loop reaches this field too. It must run before the new entry starts, or the losing
    // field's StopTextEntry would end it.
    if (focus && Object().Parent())
        for (TextEntryBox* field : Object().Parent()->GetAllInChildren<TextEntryBox>())
            field->SetFocused(false);

    if (focus) {
        completeString.clear();
        Input::StartTextEntry(keyboardType);
    } else if (focused) {
        Input::StopTextEntry();
    }
    focused = focus;
    setChildSprite(Object(), "Background", focus ? "TextBox_Selected" : "TextBox");
}

void TextEntryBox::OnEnable()
{
    ButtonController::OnEnable();
    SetFocused(false);
}

void TextEntryBox::OnDisable()
{
    ButtonController::OnDisable();
    SetFocused(false);
}

void TextEntryBox::OnUpdate()
{
    cursorTimer -= Time::Delta();
    if (cursorTimer <= 0) {
        cursorTimer += cursorPeriod;
        cursorShown = !cursorShown;
    }
    if (focused)
        TakeTyping();
    else
        text = Scrub(text);
    updateTextMesh();
}

void TextEntryBox::TakeTyping()
{
    completeString += Input::TypedText();
    // Deleting follows appending, so a backspace can take a character typed in the same frame.
    completeString.resize(StartOfLast(completeString, Input::KeyStrokes(Key::Backspace)));
    // With 20 characters and a maximum of 16 this begins at the fifth. The cursor goes onto this
    // copy, not into completeString.
    text = completeString.substr(StartOfLast(completeString, maxDisplayChars));
    if (cursorShown)
        text += Cursor;
}

void TextEntryBox::updateTextMesh()
{
    auto* display = Get<TextRenderer>();
    if (!display)
        return;
    display->text = replaceWithStars ? Masked(text) : text;
    setChildActive(Object(), "Label", Scrub(display->text).empty());
}

} // namespace zelmo
