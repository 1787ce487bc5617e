/*
 * Reads string tables from XML, keeps the texts of the current language in one map and turns keys
 * into text for display. `AddContent` fills the map and remembers each path, so that `SetLanguage`
 * can empty the map and read the same files again for another language. Lookups go through
 * `GetText`; the public functions above it add line breaks, values and Arabic shaping, in that
 * order. Listeners of `OnChangeLanguage` then refresh what they show.
 */
#include "core/text/Localizer.h"

#include "core/text/Languages.h"
#include "engine/draw/ArabicShaping.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace zelmo {
namespace {

struct LocalizerState {
    Localizer::Table content;
    std::string language = "DEFAULT_LANG"; ///< no table has it, so keys show until a language is selected
    std::vector<std::filesystem::path> xmlPaths;
    bool latin = false;
    bool unsupported = false;
};

PerRun<LocalizerState> state;

/// Kept across restarts, so that a check may span several runs.
struct MissingKeysRecord {
    bool on = false;
    std::set<std::string, std::less<>> keys;
} missingKeys;

/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    // "a+++b" split at "+++" gives "a" and "b", and an empty text gives one empty piece, so the
    // result is never empty.
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string WithLineBreaks(std::string_view text)
{
    // The tables write a break as a backslash followed by the letter n; both characters are
    // replaced by one real line break.
    return fmt::to_string(fmt::join(Split(text, "\\n"), "\n"));
}

bool IsArabic()
{
    return state->language == "ar";
}

/// English stands in for an empty text only when it comes first in the entry.
void ReadEntry(pugi::xml_node entry)
{
    const std::string key = entry.attribute("name").value();
    std::string_view fallback;
    for (const pugi::xml_node translation : entry.children()) {
        const std::string_view text = translation.child_value();
        // With "Play" in English followed by an empty French text, French gets "Play". An empty
        // English text gives way to the key.
        if (std::string_view(translation.name()) == Localizer::EN)
            fallback = text.empty() ? key : text;
        if (!EqualIgnoringCase(translation.name(), state->language))
            continue;
        // A later text replaces an earlier one, and `second` is false when that happened. An entry
        // without the current language stores nothing, so its key is shown.
        if (!state->content.insert_or_assign(key, text.empty() ? fallback : text).second)
            Log::Info("duplicate: {}", key);
        return;
    }
}

} // namespace

const std::string& Localizer::Language()
{
    return state->language;
}

void Localizer::SetLanguage(std::string_view value)
{
    if (value != state->language) {
        const LanguageInfo* language = FindLanguage(value);
        state->language = language ? language->code : DEFAULT_LANG;
        state->latin = !language || language->latin;
        // Once set, this stays set, even when a known language is chosen afterwards.
        state->unsupported = state->unsupported || !language;
        state->content.clear();
        // The list is emptied before the loop because `AddContent` ignores paths that are in it
        // and appends each one it accepts. The order is kept, so the same table wins again.
        for (const auto& path : std::exchange(state->xmlPaths, {}))
            AddContent(path);
    }
    SendUpdateEvent();
}

bool Localizer::latinLanguage()
{
    return state->latin;
}

bool Localizer::UnsupportedLanguage()
{
    return state->unsupported;
}

const Localizer::Table& Localizer::Content()
{
    return state->content;
}

void Localizer::RecordMissingKeys(bool on)
{
    // Switching in either direction discards the collected keys, so they have to be read before
    // recording is turned off.
    missingKeys = {.on = on, .keys = {}};
}

const std::set<std::string, std::less<>>& Localizer::MissingKeys()
{
    return missingKeys.keys;
}

std::string Localizer::GetText(std::string_view key)
{
    std::string text;
    for (const std::string_view piece : Split(key, "+++")) {
        const auto entry = Content().find(piece);
        // An empty text counts as missing, and the piece is then used as it stands. If only
        // "greeting" is known, as "Bonjour", then "greeting+++: +++Ann" becomes "Bonjour: Ann".
        const bool found = entry != Content().end() && !entry->second.empty();
        if (!found && missingKeys.on && !Content().empty())
            missingKeys.keys.emplace(piece);
        text += found ? entry->second : piece;
    }
    return text;
}

std::string Localizer::LocalizeText(std::string_view key)
{
    return LocalizeFormat(key, {});
}

std::string Localizer::LocalizeFormat(std::string_view key, std::initializer_list<std::string_view> values)
{
    std::string text = WithLineBreaks(GetText(key));
    // Each round replaces every occurrence of one placeholder: "{0} of {1}" with "3" and "10"
    // becomes "3 of {1}", then "3 of 10". Other braces in a translation are left alone, and a
    // value without a placeholder is dropped.
    for (int index = 0; const std::string_view value : values)
        text = fmt::to_string(fmt::join(Split(text, fmt::format("{{{}}}", index++)), value));
    return IsArabic() ? FixArabicText(text) : text;
}

std::string Localizer::LocalizeUIText(Text&, std::string_view key)
{
    const std::string text = WithLineBreaks(GetText(key));
    return IsArabic() ? FixArabicTextForUI(text) : text;
}

void Localizer::Show(Text& uiTextField, std::string_view key)
{
    uiTextField.text = LocalizeUIText(uiTextField, key);
}

std::string Localizer::FixArabicText(std::string_view arabicText)
{
    return ShapeArabic(arabicText);
}

/// The field wraps a shaped line from its right end, so no breaks have to be put in, and the text still fits
/// when the field changes its width.
std::string Localizer::FixArabicTextForUI(std::string_view textString)
{
    std::string text(textString);
    std::erase(text, '\r');
    // For a text of nothing but line breaks the search gives `npos`, which plus one is 0, so the
    // whole text is erased.
    return FixArabicText(text.erase(text.find_last_not_of('\n') + 1));
}

std::string Localizer::MakeKey(std::string_view value)
{
    constexpr int LongestKey = 30;
    std::string key;
    int characters = 0;
    for (const char byte : value) {
        // In UTF-8 the second and later bytes of a character have the form 10xxxxxx. Counting only
        // the others puts the cut between characters, so a key may have more than 30 bytes.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter && ++characters > LongestKey)
            break;
        // Only spaces change, so "Server is full." is looked up as "Server_is_full." with its full
        // stop.
        key += byte == ' ' ? '_' : byte;
    }
    return key;
}

void Localizer::AddContent(const std::filesystem::path& xmlPath)
{
    const std::filesystem::path path = Files::PathOf(xmlPath);
    // A file that does not exist is not remembered, so it can be added once it is there.
    if (!Files::Exists(path) || std::ranges::count(state->xmlPaths, path) > 0)
        return;
    // Remembered before parsing, so a broken table is not tried again until the language changes
    // or the paths are cleared.
    state->xmlPaths.push_back(path);

    pugi::xml_document document;
    if (const auto parsed = document.load_file(path.c_str()); !parsed) {
        Log::Error("The string table {} is broken: {}", path.string(), parsed.description());
        return;
    }
    for (const pugi::xml_node entry : document.document_element().first_child().children())
        if (EqualIgnoringCase(entry.name(), "textkey"))
            ReadEntry(entry);
}

void Localizer::AddContent(const std::filesystem::path& xmlPath, const std::string& xmlResource)
{
    const std::string name = std::filesystem::path(xmlResource).stem();
    const auto packed = Resources::Read(name + ".xml");
    if (!packed) {
        // Without the packed table, a copy installed earlier must not stay in use.
        Files::Remove(xmlPath);
        fmt::print("Error Loading: {}\n", name);
        return;
    }
    // A copy that is up to date is left alone, which spares every start four writes to the disk.
    const FileResult installed =
        Files::Read(xmlPath).bytes == *packed ? FileResult() : Files::Replace(xmlPath, *packed);
    if (!installed)
        Log::Error("The string table was not installed: {}", installed.error);
    // If the copy could not be written, the table is read straight from the resources, and that
    // path is the one remembered for a language change.
    AddContent(installed ? xmlPath : *Resources::Find(name + ".xml"));
}

void Localizer::ClearPaths()
{
    // The texts already read stay in the map; only the record of what was read is dropped.
    state->xmlPaths.clear();
}

} // namespace zelmo
