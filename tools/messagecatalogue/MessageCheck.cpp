/*
 * Checks one JSON message against the catalogue and, when it does not fit, names a single fault.
 * CheckMessage finds the type by eventType, then compares the message with each of the type's
 * forms; the first form without differences wins. Otherwise the fault comes from the nearest form,
 * so that the sender hears about the shape it most likely meant.
 */
#include "messagecatalogue/MessageCheck.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zelmo::catalogue {
namespace {

using Json = nlohmann::json;

bool Holds(const Json& value, ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text:
        return value.is_string();
    case ValueKind::WholeNumber:
        // Goes by how the JSON stores the number: 3 is an integer, but 3.0 is read as floating
        // point and fails here, though it passes as a Number.
        return value.is_number_integer();
    case ValueKind::Number:
        // The app writes a number that is not finite as null.
        return value.is_number() || value.is_null();
    case ValueKind::TruthValue:
        return value.is_boolean();
    case ValueKind::List:
        return value.is_array();
    case ValueKind::Object:
        return value.is_object();
    }
    return false;
}

std::string_view KindOf(const Json& value)
{
    // Must come before the next test, since is_number is true for integers too.
    if (value.is_number_integer())
        return KindName(ValueKind::WholeNumber);
    if (value.is_number())
        return KindName(ValueKind::Number);
    if (value.is_boolean())
        return KindName(ValueKind::TruthValue);
    if (value.is_null())
        return "null";
    return KindName(value.is_string()  ? ValueKind::Text
                    : value.is_array() ? ValueKind::List
                                       : ValueKind::Object);
}

/// Where a message differs from a form.
struct Differences {
    std::vector<std::string> ofNames; ///< keys missing or unknown
    std::vector<std::string> ofKinds; ///< values of another kind

    bool None() const { return ofNames.empty() && ofKinds.empty(); }

    /// A form whose key names the message has is nearer than one whose value kinds it has.
    bool NearerThan(const Differences& other) const
    {
        // Pairs compare names first: one wrong name (1, 0) is further away than five wrong kinds
        // (0, 5).
        return std::pair(ofNames.size(), ofKinds.size()) <
               std::pair(other.ofNames.size(), other.ofKinds.size());
    }

    // Needs at least one difference; with None() true, front() would read an empty vector.
    const std::string& First() const { return ofNames.empty() ? ofKinds.front() : ofNames.front(); }
};

Differences Compare(const Json& message, const MessageForm& form)
{
    const std::vector<Key> keys = form.AllKeys();
    Differences differences;
    for (const Key& key : keys) {
        const auto value = message.find(key.name);
        if (value == message.end()) {
            if (!key.optional)
                differences.ofNames.push_back(fmt::format("has no key {}", key.name));
        } else if (!Holds(*value, key.kind)) {
            differences.ofKinds.push_back(fmt::format("has a {} as {}, which must be a {}", KindOf(*value),
                                                      key.name, KindName(key.kind)));
        }
    }
    for (const auto& [name, value] : message.items()) {
        // The reverse pass: keys beyond the form's count as differences too, so a message cannot
        // carry extras.
        if (std::ranges::find(keys, name, &Key::name) == keys.end())
            differences.ofNames.push_back(fmt::format("has a key {}, which its type does not have", name));
    }
    return differences;
}

} // namespace

MessageCheck CheckMessage(const Json& message)
{
    const auto eventType = message.find("eventType");
    // find also gives end() when the message is not an object, so an array or a bare number gets
    // this fault.
    if (eventType == message.end() || !eventType->is_string())
        return {.fault = "has no eventType that is a text"};
    const MessageType* type = FindMessageType(eventType->get_ref<const std::string&>());
    if (!type)
        return {.fault = "is of no known type"};

    // A message that has none of its type's forms is judged by the one that it comes nearest.
    std::optional<Differences> nearest;
    for (const MessageForm& form : type->forms) {
        Differences differences = Compare(message, form);
        if (differences.None())
            return {type, &form};
        // Only a strictly nearer form replaces the last, so a tie keeps the earlier one. A pause
        // whose newState is a number scores (1, 0) against Plexaro's form and (0, 1) against
        // Drenchford's, so the fault concerns the kind.
        if (!nearest || differences.NearerThan(*nearest))
            nearest = std::move(differences);
    }
    // Relies on each type having at least one form; with none, nearest would be empty.
    return {type, nullptr, nearest->First()};
}

} // namespace zelmo::catalogue
