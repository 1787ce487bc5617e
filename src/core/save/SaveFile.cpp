/*
 * Turns the saved record into XML text and back. Both directions go through the same two field
 * visitors, which take either a reader or a writer, so an element name cannot differ between them.
 * Parse collects faults from all levels and game fields in one flag and gives a result only if
 * none was found.
 */
#include "core/save/SaveFile.h"

#include "core/save/XmlRecord.h"

#include <fmt/format.h>

#include <charconv>

namespace zelmo {
namespace {

/// The fields in the order of the file, for reading and writing alike.
void VisitLevelFields(auto& level, auto&& visit)
{
    // The names are the element names in existing files. After a rename the old element would no
    // longer be found, and the field would silently keep its default.
    visit("name", level.name);
    visit("locked", level.locked);
    visit("complete", level.complete);
    visit("subObjectiveComplete", level.subObjectiveComplete);
    visit("score", level.score);
    visit("stars", level.stars);
    visit("bestTime", level.bestTime);
    visit("balloonsBurst", level.balloonsBurst);
    visit("balloonsFlicked", level.balloonsFlicked);
    visit("waterGenerated", level.waterGenerated);
    visit("plantoidsSaved", level.plantoidsSaved);
    visit("stage1Balloons", level.stage1Balloons);
    visit("stage2Balloons", level.stage2Balloons);
    visit("stage3Balloons", level.stage3Balloons);
    visit("stage4Balloons", level.stage4Balloons);
    visit("stage5Balloons", level.stage5Balloons);
}

void VisitGameFields(auto& data, auto&& visit)
{
    visit("vibrationEnabled", data.vibrationEnabled);
    visit("soundEnabled", data.soundEnabled);
    visit("musicEnabled", data.musicEnabled);
    visit("completedGameDF", data.completedGameDF);
    visit("completedGamePX", data.completedGamePX);
    visit("completedGameTY", data.completedGameTY);
    visit("introPanelDelay", data.introPanelDelay);
    visit("showIntroPanel", data.showIntroPanel);
    visit("loggedInUserEmail", data.loggedInUserEmail);
    visit("rememberMe", data.rememberMe);
    visit("version", data.version);
    visit("levelSelectChalkboardLocation", data.levelSelectChalkboardLocation);
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    // For a text of blanks the first search gives npos, which min cuts to the size. The last
    // search then gives npos too, and adding 1 wraps it to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool ParseValue(std::string_view text, std::string& value)
{
    // Unlike the other kinds, a string is not trimmed, because its blanks may belong to the value.
    value = text;
    return true;
}

bool ParseValue(std::string_view text, bool& value)
{
    text = Trimmed(text);
    value = text == "true" || text == "1";
    // The result tells whether the text was understood, not what it says: "0" sets false and
    // returns true, "yes" sets false and returns false.
    return value || text == "false" || text == "0";
}

template <class Number>
bool ParseValue(std::string_view text, Number& value)
{
    text = Trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12abc" is refused although 12 was parsed. An empty or
    // out-of-range number fails through the error code.
    return error == std::errc() && end == text.data() + text.size();
}

auto ReaderOf(pugi::xml_node record, bool& wellFormed)
{
    return [record, &wellFormed](const char* name, auto& value) {
        // A missing element is no fault and leaves the default. The flag is only ever lowered, so
        // a later good field cannot hide an earlier bad one.
        if (const auto field = record.child(name); field && !ParseValue(field.child_value(), value))
            wellFormed = false;
    };
}

auto WriterOf(pugi::xml_node record)
{
    return [record](const char* name, const auto& value) {
        // A bool becomes "true" or "false", which is what the reader accepts.
        AppendXmlField(record, name, fmt::to_string(value));
    };
}

} // namespace

std::optional<SaveFile> SaveFile::Parse(std::string_view xml)
{
    pugi::xml_document document;
    if (!ReadXmlRecord(document, xml) || !document.child("GameData"))
        return std::nullopt;
    const pugi::xml_node root = document.child("GameData");

    // These two are read from the file but never written by Format, so the next save leaves them
    // out.
    SaveFile file{.password = root.child_value("loggedInUserPassword"),
                  .token = root.child_value("loggedInUserJwtToken")};
    bool wellFormed = true;
    for (const pugi::xml_node level : root.child("levels").children("LevelData"))
        VisitLevelFields(file.data.levels.emplace_back(), ReaderOf(level, wellFormed));
    VisitGameFields(file.data, ReaderOf(root, wellFormed));
    return wellFormed ? std::optional(std::move(file)) : std::nullopt;
}

std::string SaveFile::Format(const GameData& data)
{
    pugi::xml_document document;
    pugi::xml_node root = BeginXmlRecord(document, "GameData");
    if (!data.levels.empty()) {
        pugi::xml_node levels = root.append_child("levels");
        for (const LevelData& level : data.levels)
            VisitLevelFields(level, WriterOf(levels.append_child("LevelData")));
    }
    VisitGameFields(data, WriterOf(root));
    return XmlText(document);
}

} // namespace zelmo
