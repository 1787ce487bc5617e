#pragma once

#include "engine/scene/Math.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelmo {

struct LogValue;

using LogList = std::vector<LogValue>;

/// Values by key, in the order in which the keys were first set.
class LogTable {
public:
    struct Entry;

    LogTable();
    LogTable(std::initializer_list<Entry> entries);

    void Set(std::string_view key, LogValue value);
    /// Null when the key is not set.
    const LogValue* Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return entries; }

    /// The text that the server reads: ", " between entries, and nothing but printable ASCII in texts.
    std::string ToJson() const;
    void AppendJson(std::string& json) const;

private:
    std::vector<Entry> entries;
};

/// Everything that a message can carry. Positions and velocities travel as text: "(1.0, -2.5, 0.0)".
struct LogValue {
    std::variant<std::monostate, bool, int, float, std::string, LogList, LogTable> content;

    LogValue() = default;
    LogValue(bool value) : content(value) {}
    LogValue(int value) : content(value) {}
    LogValue(float value) : content(value) {}
    LogValue(const char* text) : content(std::string(text)) {}
    LogValue(std::string_view text) : content(std::string(text)) {}
    LogValue(std::string text) : content(std::move(text)) {}
    LogValue(LogList list) : content(std::move(list)) {}
    LogValue(LogTable table) : content(std::move(table)) {}
    LogValue(Vec2 position);
    LogValue(Vec3 position);
};

struct LogTable::Entry {
    std::string key;
    LogValue value;
};

/// A number as messages write it: at most 7 significant digits, "1E-05". One that is not finite is "NaN",
/// "Infinity" or "-Infinity" here, and null as a JSON value.
std::string NumberText(float number);

} // namespace zelmo
