/*
 * Holds the fixed table of languages and finds an entry by its name. A lookup tries the other
 * spellings first and then the table, both through the same comparison without regard to case.
 * Nothing here changes at run time, so the returned span and pointers stay valid for the whole
 * run.
 */
#include "core/text/Languages.h"

#include <algorithm>
#include <cctype>

namespace zelmo {
namespace {

/// In the order in which a picker lists them: English, then by each language's own name, its letters taken
/// without their accents, and the scripts in the order Latin, Cyrillic, Hebrew, Arabic, Devanagari, Chinese.
constexpr LanguageInfo Table[] = {
    {"English", "en", true, "English"},
    {"Czech", "cs", false, "Čeština"},
    {"German", "de", true, "Deutsch"},
    {"Spanish", "es", true, "Español"},
    {"French", "fr", true, "Français"},
    {"Croatian", "hr", false, "Hrvatski"},
    {"Italian", "it", true, "Italiano"},
    {"Hungarian", "hu", false, "Magyar"},
    {"Dutch", "nl", true, "Nederlands"},
    {"Portuguese", "pt", true, "Português"},
    {"Romanian", "ro", false, "Română"},
    {"Slovak", "sk", false, "Slovenčina"},
    {"Serbian", "sr", true, "Srpski"},
    {"Tagalog", "tl", true, "Tagalog"},
    {"Vietnamese", "vi", false, "Tiếng Việt"},
    {"Turkish", "tr", false, "Türkçe"},
    {"Bulgarian", "BG", false, "Български"},
    {"Russian", "ru", false, "Русский"},
    {"Hebrew", "he", false, "עברית"},
    {"Arabic", "ar", false, "العربية"},
    {"Hindi", "hi", false, "हिन्दी"},
    {"ChineseSimplified", "zh-Hans", false, "简体中文"},
    {"ChineseTraditional", "zh-HK", false, "繁體中文"},
};

// The second text must be a name in `Table` and must not itself match a spelling here, because
// `FindLanguage` calls itself with it and could otherwise go round without end.
constexpr std::pair<std::string_view, std::string_view> OtherSpellings[] = {
    {"en", "English"},
    {"en-us", "English"},
    {"en-uk", "English"},
    {"en-in", "English"},
    {"chinese", "ChineseSimplified"},
};

} // namespace

std::span<const LanguageInfo> Languages()
{
    return Table;
}

const LanguageInfo* FindLanguage(std::string_view input)
{
    // "Chinese" matches the spelling "chinese", is looked up again as "ChineseSimplified" and ends
    // at the entry with the code "zh-Hans".
    for (const auto& [spelling, name] : OtherSpellings)
        if (EqualIgnoringCase(input, spelling))
            return FindLanguage(name);
    for (const LanguageInfo& language : Table)
        if (EqualIgnoringCase(input, language.name))
            return &language;
    return nullptr;
}

bool EqualIgnoringCase(std::string_view first, std::string_view second)
{
    // `std::tolower` is undefined for negative values other than EOF, which a plain `char` may
    // give for the bytes of accented letters, hence the unsigned parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(first, second, {}, lower, lower);
}

} // namespace zelmo
