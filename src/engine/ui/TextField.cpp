#include "engine/ui/TextField.h"

#include "engine/draw/Painter.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/backend/UiInput.h"

namespace zelmo {
namespace {

constexpr std::string_view MaskDot = "\u2022";
constexpr float BlinkSeconds = 1.1F;
constexpr float StrokeWidthInEms = 0.11F;
constexpr float SelectionOpacity = 0.25F;

bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsControlCharacter(char byte)
{
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

std::size_t CountCharacters(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

/// The byte at which a character starts, or the end of the text.
std::size_t OffsetOf(std::string_view text, std::size_t character)
{
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        if (StartsCharacter(text[offset]) && character-- == 0)
            return offset;
    return text.size();
}

} // namespace

TextField::TextField()
{
    pressedTint = White;
    pressedScale = 1;
}

void TextField::Focus()
{
    if (!IsOn() || !interactable)
        return;
    UiInput::SetFocus(this);
    MoveCaret(CountCharacters(text));
    Reveal();
}

void TextField::Unfocus()
{
    if (HasFocus())
        UiInput::SetFocus(nullptr);
}

bool TextField::HasFocus() const
{
    return UiInput::FocusedField() == this;
}

std::string TextField::ShownText() const
{
    if (!masked)
        return text;
    std::string dots;
    for (std::size_t count = CountCharacters(text); count > 0; --count)
        dots += MaskDot;
    return dots;
}

void TextField::Draw(Painter& painter, const Rect& area)
{
    const float strokeWidth = size * StrokeWidthInEms;
    const Rect window = padding.Inside(area);
    const Rect place = PlaceLine(window);
    if (HasFocus())
        painter.StrokeRounded(area, radius, strokeWidth, focusColor);

    const Painter::Scope scope(painter);
    painter.ClipTo(Insets::Sides(-strokeWidth).Inside(window));
    painter.DrawText(line, place, color);
    if (!HasFocus())
        return;

    const Vec2 caretCentre(place.min.x + CaretOffset(), place.Centre().y);
    if (allSelected)
        painter.FillRect(place, focusColor.WithAlpha(SelectionOpacity));
    else if (std::fmod(Time::Real() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2)
        painter.FillRect(Rect::Around(caretCentre, {strokeWidth, place.Height()}), focusColor);
}

void TextField::OnLateUpdate()
{
    ShowPlaceholder();
    if (!interactable)
        Unfocus();
}

void TextField::Tapped(Vec2 point)
{
    const Rect place = PlaceLine(padding.Inside(Box().Area()));
    const std::size_t offset = line.IndexAt({point.x - place.min.x, 0});
    Focus();
    MoveCaret(CountCharacters(std::string_view(line.Text()).substr(0, offset)));
}

void TextField::Type(std::string_view typed)
{
    std::string printable(typed);
    std::erase_if(printable, IsControlCharacter);
    if (!printable.empty())
        Replace(Caret(), Caret(), printable);
}

void TextField::PressKey(const KeyPress& press)
{
    const std::size_t previous = Caret() > 0 ? Caret() - 1 : 0;
    switch (press.key) {
    case Key::Left:
    case Key::Right:
        return MoveCaret((press.key == Key::Left) != ReadsRightToLeft() ? previous : Caret() + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(CountCharacters(text));
    case Key::Backspace:
        return Replace(previous, Caret(), {});
    case Key::Delete:
        return Replace(Caret(), Caret() + 1, {});
    case Key::Tab:
        return FocusNeighbour(press.shift ? -1 : 1);
    case Key::Enter:
        return press.repeat ? void() : Submit();
    case Key::Back:
        return Unfocus();
    default:
        if (press.control)
            PressShortcut(press.key);
    }
}

void TextField::PressShortcut(Key key)
{
    if (key == Key::V)
        Type(Clipboard::Text());
    else if (key == Key::A)
        allSelected = !text.empty();
}

void TextField::Submit()
{
    Unfocus();
    if (OnSubmit.HasHandlers())
        OnSubmit();
    else if (const auto fields = FieldsOfCanvas(); !fields.empty() && fields.back() != this)
        FocusNeighbour(1);
}

std::vector<TextField*> TextField::FieldsOfCanvas() const
{
    const auto* canvas = Object().GetInParents<Canvas>();
    auto fields = canvas ? canvas->Object().GetAllInChildren<TextField>() : std::vector<TextField*>();
    std::erase_if(fields, [](const TextField* field) { return !field->IsOn() || !field->interactable; });
    return fields;
}

void TextField::FocusNeighbour(int step)
{
    const auto fields = FieldsOfCanvas();
    const auto own = std::ranges::find(fields, this);
    if (own != fields.end())
        fields[(own - fields.begin() + std::ssize(fields) + step) % std::ssize(fields)]->Focus();
}

/// A selection takes the place of the range.
void TextField::Replace(std::size_t from, std::size_t to, std::string_view replacement)
{
    const std::string before = allSelected ? "" : text.substr(0, OffsetOf(text, from));
    const std::string after = allSelected ? "" : text.substr(OffsetOf(text, to));
    const std::size_t room = characterLimit - std::min(characterLimit, CountCharacters(before + after));
    const std::string upToCaret = before + std::string(replacement.substr(0, OffsetOf(replacement, room)));

    const std::string old = std::exchange(text, upToCaret + after);
    MoveCaret(CountCharacters(upToCaret));
    Reveal();
    if (text != old)
        OnChanged(text);
}

void TextField::MoveCaret(std::size_t character)
{
    caret = character;
    allSelected = false;
    caretMovedAt = Time::Real();
}

void TextField::Reveal()
{
    for (SceneObject* outer = Object().Parent(); outer; outer = outer->Parent())
        if (auto* view = outer->Get<ScrollView>())
            view->Reveal(Object());
}

void TextField::ShowPlaceholder()
{
    if (placeholder)
        placeholder->SetActive(text.empty());
}

/// Code may have shortened the text since the caret was placed.
std::size_t TextField::Caret() const
{
    return std::min(caret, CountCharacters(text));
}

bool TextField::ReadsRightToLeft()
{
    return Line().CaretPosition(0).x > line.CaretPosition(line.Text().size()).x;
}

const TextLayout& TextField::Line()
{
    line.Set(ShownText(), {.size = size, .align = TextAlign::Start, .verticalAlign = VerticalAlign::Middle});
    return line;
}

/// A long line is shifted so that the caret shows, or its beginning while the field has no focus.
Rect TextField::PlaceLine(const Rect& window)
{
    const Rect aligned = Line().PlaceIn(window);
    const float excess = aligned.Width() - window.Width();
    if (excess <= 0) {
        scroll = 0;
        return aligned;
    }

    const float inView = HasFocus() ? CaretOffset() : line.CaretPosition(0).x;
    scroll = std::clamp(std::clamp(scroll, inView - std::max(window.Width(), 0.0F), inView), 0.0F, excess);
    const Vec2 corner(window.min.x - scroll, aligned.min.y);
    return {corner, corner + aligned.Size()};
}

float TextField::CaretOffset()
{
    return Line().CaretPosition(OffsetOf(line.Text(), Caret())).x;
}

} // namespace zelmo
