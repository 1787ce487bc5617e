#include "core/text/Languages.h"

#include <algorithm>
#include <cctype>

namespace zelmo {
namespace {

constexpr LanguageInfo Table[] = {
    {"English", "en", true, "English"},
    {"Arabic", "ar", false, "العربية"},
    {"Bulgarian", "BG", false, "Български"},
    {"ChineseSimplified", "zh-Hans", false, "简体中文"},
    {"ChineseTraditional", "zh-HK", false, "繁體中文"},
    {"Croatian", "hr", false, "Hrvatski"},
    {"Czech", "cs", false, "Čeština"},
    {"French", "fr", true, "Français"},
    {"Hungarian", "hu", false, "Magyar"},
    {"Italian", "it", true, "Italiano"},
    {"German", "de", true, "Deutsch"},
    {"Hindi", "hi", false, "हिन्दी"},
    {"Hebrew", "he", false, "עברית"},
    {"Portuguese", "pt", true, "Português"},
    {"Romanian", "ro", false, "Română"},
    {"Spanish", "es", true, "Español"},
    {"Serbian", "sr", true, "Srpski"},
    {"Slovak", "sk", false, "Slovenčina"},
    {"Tagalog", "tl", true, "Tagalog"},
    {"Dutch", "nl", true, "Nederlands"},
    {"Turkish", "tr", false, "Türkçe"},
    {"Vietnamese", "vi", false, "Tiếng Việt"},
    {"Russian", "ru", false, "Русский"},
};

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
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(first, second, {}, lower, lower);
}

} // namespace zelmo
