#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace zelmo {

class Text;

/// The texts of the app in the current language. A key that no table holds stands for itself.
class Localizer {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* EN = "en";
    static constexpr const char* DEFAULT_LANG = "en";

    static inline Event<> OnChangeLanguage;
    /// The user has picked a language, so the system's does not count.
    static inline PerRun<bool> Overridden;
    /// The tables have been installed in this run.
    static inline PerRun<bool> Initialized;

    /// The current code, such as "fr".
    static const std::string& Language();
    /// Takes a language's name ("French"). Anything unknown selects English.
    static void SetLanguage(std::string_view value);
    static bool latinLanguage();
    /// An unknown language has been asked for in this run.
    static bool UnsupportedLanguage();
    static const Table& Content();
    /// While on, `MissingKeys` collects what was looked up and no table holds, once a table has been read,
    /// so that a check can find a text that is shown but was never translated. It lasts across restarts.
    static void RecordMissingKeys(bool on);
    static const std::set<std::string, std::less<>>& MissingKeys();

    /// Pieces joined by "+++" are looked up one by one.
    static std::string GetText(std::string_view key);
    /// `GetText` with real line breaks, and Arabic shaped. For a text that is not wrapped.
    static std::string LocalizeText(std::string_view key);
    /// `LocalizeText` with the values in place of "{0}", "{1}" and so on. They go in before the shaping.
    static std::string LocalizeFormat(std::string_view key, std::initializer_list<std::string_view> values);
    /// `LocalizeText` for a field that wraps. The caller assigns the result to the field.
    static std::string LocalizeUIText(Text& uiTextField, std::string_view key);
    /// Assigns `LocalizeUIText` to the field.
    static void Show(Text& uiTextField, std::string_view key);

    static std::string FixArabicText(std::string_view arabicText);
    /// Shapes the text for a field that wraps it.
    static std::string FixArabicTextForUI(std::string_view textString);

    /// The key under which a sentence from the server is translated.
    static std::string MakeKey(std::string_view value);

    /// Reads a table, unless it has been read. Its texts win over earlier ones.
    static void AddContent(const std::filesystem::path& xmlPath);
    /// Copies a table from the resources to that path first.
    static void AddContent(const std::filesystem::path& xmlPath, const std::string& xmlResource);
    static void ClearPaths();
    static void SendUpdateEvent() { OnChangeLanguage(); }
};

} // namespace zelmo
