#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

// Reading JSON that came from outside. Nothing here throws, whatever the shape.
namespace zelmo {

/// The object that the text holds; null for anything else, and for absurdly deep nesting.
nlohmann::json ParseJsonObject(std::string_view text);

/// Null when the value is no object or has no such member.
const nlohmann::json& MemberOf(const nlohmann::json& object, const char* name);

/// A text as it is, a boolean as "True" or "False", a whole number as plain digits. Null, a list and an
/// object read as empty text.
std::string TextOf(const nlohmann::json& value);

/// `TextOf` a member.
std::string TextOf(const nlohmann::json& object, const char* name);

} // namespace zelmo
