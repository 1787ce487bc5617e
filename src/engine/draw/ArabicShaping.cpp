/*
 * Puts Arabic text into joined letter forms and left-to-right visual order, one line at a time.
 * ShapeArabic cuts the text at line breaks and passes each piece to ShapeLine, which decodes it,
 * lets FriBidi reorder and join it, and encodes the result. Presentation forms mark a line as
 * done, so one that was shaped before is not reversed again.
 */
#include "engine/draw/ArabicShaping.h"

#include <fribidi.h>
#include <glib.h>

#include <algorithm>
#include <vector>

namespace zelmo {
namespace {

using Characters = std::vector<FriBidiChar>;

bool IsArabicLetter(FriBidiChar character)
{
    return character >= 0x0621 && character <= 0x06D3;
}

bool IsPresentationForm(FriBidiChar character)
{
    return (character >= 0xFB50 && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFC);
}

/// Text that is not UTF-8 gives no characters.
Characters Decode(std::string_view text)
{
    Characters characters;
    // Validation comes first because the loop steps by each lead byte and could otherwise run past
    // the end.
    if (!text.empty() && g_utf8_validate_len(text.data(), text.size(), nullptr)) {
        for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
            characters.push_back(g_utf8_get_char(at));
    }
    return characters;
}

std::string Encode(const Characters& characters)
{
    std::string text;
    for (const FriBidiChar character : characters) {
        // GLib writes up to six bytes without a terminator, so the returned length goes to append.
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

std::string ShapeLine(std::string_view line)
{
    const Characters logical = Decode(line);
    // No characters also means no Arabic letters, so a line that is not UTF-8 returns here with
    // its bytes untouched.
    if (std::ranges::none_of(logical, IsArabicLetter) || std::ranges::any_of(logical, IsPresentationForm))
        return std::string(line);

    // An Arabic sentence reads from the right even when its first word is a Latin name.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    Characters visual(logical.size());
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr))
        return std::string(line);

    // This drops the fillers that ligatures leave, and direction marks, which have done their work.
    visual.resize(fribidi_remove_bidi_marks(visual.data(), length, nullptr, nullptr, nullptr));
    return Encode(visual);
}

} // namespace

std::string ShapeArabic(std::string_view text)
{
    std::string shaped;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        shaped += ShapeLine(text.substr(begin, end - begin));
        // Each break character is copied singly, so "\r\n" survives with an empty line between its
        // halves. At the end of the text this adds nothing.
        shaped += text.substr(end, 1);
        begin = end + 1;
    }
    return shaped;
}

bool IsShapedArabic(std::string_view line)
{
    return std::ranges::any_of(Decode(line), IsPresentationForm);
}

} // namespace zelmo
