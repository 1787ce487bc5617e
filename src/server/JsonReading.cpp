#include "server/JsonReading.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace zelmo {
namespace {

/// Copying and comparing values recurse, so depth must be bounded.
constexpr int DeepestNesting = 64;

bool IsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= DeepestNesting; ++at) {
        const char letter = text[at];
        if (letter == '\\')
            ++at;
        else if (letter == '"')
            inString = !inString;
        else if (!inString && (letter == '[' || letter == '{'))
            ++depth;
        else if (!inString && (letter == ']' || letter == '}'))
            --depth;
    }
    return depth > DeepestNesting;
}

} // namespace

nlohmann::json ParseJsonObject(std::string_view text)
{
    if (IsTooDeep(text))
        return nullptr;
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_object())
        return nullptr;
    return value;
}

const nlohmann::json& MemberOf(const nlohmann::json& object, const char* name)
{
    static const nlohmann::json none;
    const auto member = object.find(name);
    return member == object.end() ? none : *member;
}

std::string TextOf(const nlohmann::json& value)
{
    if (value.is_string())
        return value;
    if (value.is_boolean())
        return value ? "True" : "False";
    if (value.is_number_integer())
        return value.dump();
    if (!value.is_number())
        return {};

    const double number = value;
    return number == std::trunc(number) ? fmt::format("{:.0f}", number) : fmt::format("{}", number);
}

std::string TextOf(const nlohmann::json& object, const char* name)
{
    return TextOf(MemberOf(object, name));
}

} // namespace zelmo
