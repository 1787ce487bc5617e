/*
 * Turns the message catalogue into Markdown tables and puts them between two marker lines of an
 * existing document. CatalogueMarkdown writes the kinds, then the shared keys, then one section
 * per family, with each helper appending to the same string. WithCatalogue replaces only what lies
 * between the markers and works on strings alone, so reading and saving the document is left to
 * its caller.
 */
#include "messagecatalogue/CatalogueDocument.h"

#include "messagecatalogue/MessageCatalogue.h"

#include <fmt/format.h>

namespace zelmo::catalogue {
namespace {

constexpr std::string_view Begin =
    "<!-- The catalogue begins: it is written from tools/messagecatalogue/. -->\n";
constexpr std::string_view End = "<!-- The catalogue ends. -->\n";

std::string KeyList(const std::vector<Key>& keys)
{
    std::string list;
    for (const Key& key : keys) {
        if (!list.empty())
            list += ", ";
        list += fmt::format("`{}` {}", key.name, KindName(key.kind));
        if (key.optional)
            list += " (may be left out)";
    }
    return list;
}

/// The groups but the one that every message has, then its own keys.
std::string FormKeys(const MessageForm& form)
{
    std::string groups;
    for (const KeyGroup* group : form.groups) {
        // Compared by address, not by name: forms point at the one EveryMessage object. The
        // table's heading already says that its keys are left out.
        if (group != &groups::EveryMessage)
            groups += (groups.empty() ? "" : ", ") + std::string(group->name);
    }
    const std::string own = KeyList(form.own);
    // The semicolon appears only between two non-empty parts. Drenchford's pause gives "the game
    // time, the level keys; " and then newState; with either part empty, the sum is just the
    // other.
    return groups.empty() || own.empty() ? groups + own : groups + "; " + own;
}

void AppendKinds(std::string& text)
{
    text += "| Kind | In JSON |\n|---|---|\n";
    const std::pair<ValueKind, const char*> kinds[] = {
        {ValueKind::Text, "a string"},
        {ValueKind::WholeNumber, "an integer"},
        {ValueKind::Number, "a number, or null when it is not finite"},
        {ValueKind::TruthValue, "`true` or `false`"},
        {ValueKind::List, "an array"},
        {ValueKind::Object, "an object"},
    };
    for (const auto& [kind, json] : kinds)
        text += fmt::format("| {} | {} |\n", KindName(kind), json);
}

void AppendGroups(std::string& text)
{
    text += "\n| Shared keys | In | Keys |\n|---|---|---|\n";
    // Written out by hand: a new group shows up in this table only once it is added here.
    for (const KeyGroup* group : {&groups::EveryMessage, &groups::GameTime, &groups::Level,
                                  &groups::LevelCounters, &groups::Customer})
        text += fmt::format("| {} | {} | {} |\n", group->name, group->carriedBy, KeyList(group->keys));
}

void AppendFamily(std::string& text, const MessageFamily& family)
{
    text += fmt::format("\n### {}\n\n`src/{}`\n\n", family.about, family.header);
    text += "| `eventType` | Sent by | Keys besides every message's |\n|---|---|---|\n";
    for (const MessageType& type : family.types) {
        // One row per form, so a type with two senders appears twice under the same name.
        for (const MessageForm& form : type.forms)
            text += fmt::format("| `{}` | {} | {} |\n", type.name, form.sender, FormKeys(form));
    }
}

} // namespace

std::string CatalogueMarkdown()
{
    std::string text;
    AppendKinds(text);
    AppendGroups(text);
    for (const MessageFamily& family : MessageCatalogue())
        AppendFamily(text, family);
    return text;
}

std::optional<std::string> WithCatalogue(const std::string& document)
{
    const std::size_t begin = document.find(Begin);
    const std::size_t end = document.find(End);
    // Both markers include their line break, so one that ends the document without a break counts
    // as lacking. Markers in the wrong order also give nothing.
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return std::nullopt;
    // Both markers are kept in the result, so it can be passed in again, and an unchanged
    // catalogue then gives the same text.
    const std::size_t start = begin + Begin.size();
    return document.substr(0, start) + "\n" + CatalogueMarkdown() + "\n" + document.substr(end);
}

} // namespace zelmo::catalogue
