#pragma once

#include <span>
#include <string_view>

namespace zelmo {

/// A language of the string tables.
struct LanguageInfo {
    std::string_view name;       ///< as the system names it, and as a picker passes it to `Localizer`
    std::string_view code;       ///< the element of the string tables
    bool latin;                  ///< the defence game shows it on its world texts
    std::string_view nativeName; ///< in its own script, in logical order
};

/// English first, then in the order of their own names.
std::span<const LanguageInfo> Languages();

/// By name in any case, or by one of the few other accepted spellings. Null for anything else, also for a
/// code other than "en".
const LanguageInfo* FindLanguage(std::string_view input);

bool EqualIgnoringCase(std::string_view first, std::string_view second);

} // namespace zelmo
