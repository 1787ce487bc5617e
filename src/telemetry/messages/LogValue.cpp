/*
 * Turns log values into JSON text and formats the numbers and positions in them. A value holds a
 * variant, and the overload of Append that fits its content writes it to one shared string. Lists
 * and tables call Append again for what they hold, so nesting is plain recursion. A table is a
 * vector searched from the front, which keeps its entries in the order of first setting.
 */
#include "telemetry/messages/LogValue.h"

#include <fmt/format.h>

#include <charconv>

namespace zelmo {
namespace {

constexpr int SignificantDigits = 7;

/// Halves round away from zero, and there is no "-0.0".
float ToTenths(float value)
{
    // 0.25 becomes 2.5, then 3, then 0.3. For -0.04 the rounding gives -0, which adding zero turns
    // into 0.
    return std::round(value * 10) / 10 + 0.0F;
}

void Append(std::string& json, const LogValue& value);

void Append(std::string& json, std::monostate)
{
    json += "null";
}

void Append(std::string& json, bool value)
{
    json += value ? "true" : "false";
}

void Append(std::string& json, int value)
{
    json += fmt::format_int(value).c_str();
}

void Append(std::string& json, float value)
{
    // JSON has no token for NaN or infinity, so NumberText's words for them must not get here.
    json += std::isfinite(value) ? NumberText(value) : "null";
}

void Append(std::string& json, const std::string& text)
{
    // The two strings match by index: a tab is found at 3, where Escapes has 't'. A character that
    // is neither printable ASCII nor listed here is dropped, so both UTF-8 bytes of an accented
    // letter vanish.
    constexpr std::string_view Special = "\"\\\b\t\n\f\r";
    constexpr std::string_view Escapes = "\"\\btnfr";
    json += '"';
    for (const char character : text) {
        if (character >= ' ' && character <= '~' && character != '"' && character != '\\')
            json += character;
        else if (const std::size_t index = Special.find(character); index != std::string_view::npos)
            json += {'\\', Escapes[index]};
    }
    json += '"';
}

void Append(std::string& json, const LogList& list)
{
    json += '[';
    for (const LogValue& value : list) {
        // Comparing addresses finds the first element even when a later one has an equal value.
        if (&value != &list.front())
            json += ", ";
        Append(json, value);
    }
    json += ']';
}

void Append(std::string& json, const LogTable& table)
{
    table.AppendJson(json);
}

void Append(std::string& json, const LogValue& value)
{
    // Each alternative of the variant needs its own overload of Append. A type without one could
    // convert to a LogValue and come back here endlessly.
    std::visit([&](const auto& content) { Append(json, content); }, value.content);
}

} // namespace

std::string NumberText(float number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // The longest texts, such as "-1.234567E-05", have 13 characters, so they fit.
    char digits[16];
    // Adding zero turns -0 into 0.
    char* end =
        std::to_chars(digits, std::end(digits), number + 0.0F, std::chars_format::general, SignificantDigits)
            .ptr;
    std::replace(digits, end, 'e', 'E');
    return {digits, end};
}

LogValue::LogValue(Vec2 position)
    : content(fmt::format("({:.1f}, {:.1f})", ToTenths(position.x), ToTenths(position.y)))
{
}

LogValue::LogValue(Vec3 position)
    : content(fmt::format("({:.1f}, {:.1f}, {:.1f})", ToTenths(position.x), ToTenths(position.y),
                          ToTenths(position.z)))
{
}

LogTable::LogTable() = default;

LogTable::LogTable(std::initializer_list<Entry> entries) : entries(entries) {}

void LogTable::Set(std::string_view key, LogValue value)
{
    constexpr std::size_t UsualSize = 20;
    if (const auto entry = std::ranges::find(entries, key, &Entry::key); entry != entries.end()) {
        entry->value = std::move(value);
        return;
    }
    entries.reserve(UsualSize);
    entries.push_back({std::string(key), std::move(value)});
}

const LogValue* LogTable::Find(std::string_view key) const
{
    // The pointer returned goes into the vector, so setting a new key later may leave it dangling.
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

std::string LogTable::ToJson() const
{
    std::string json;
    AppendJson(json);
    return json;
}

void LogTable::AppendJson(std::string& json) const
{
    json += '{';
    for (const Entry& entry : entries) {
        if (&entry != &entries.front())
            json += ", ";
        Append(json, entry.key);
        json += ':';
        Append(json, entry.value);
    }
    json += '}';
}

} // namespace zelmo
