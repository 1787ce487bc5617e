/*
 * Looks up keys in one JSON object, checks the kind and range of their values, and turns a
 * mismatch into a RuleFault that names the key's path. Each key found is recorded, and
 * RefuseUnread compares the object's keys with that record, so it must run after all the reads.
 */
#include "core/rules/RuleReader.h"

#include "engine/platform/Log.h"

namespace zelmo {

// Only a reference to the object is kept, so the object must outlive the reader.
RuleReader::RuleReader(const nlohmann::json& object, std::string path) : object(object), path(std::move(path))
{
}

float RuleReader::Number(std::string_view key, float least, float most)
{
    return InRange(key, least, most);
}

int RuleReader::Whole(std::string_view key, int least, int most)
{
    return InRange(key, least, most);
}

void RuleReader::RefuseUnread() const
{
    for (const auto& [key, value] : object.items())
        if (!read.contains(key))
            throw RuleFault(PathOf(key) + " is not a rule of this file");
}

bool RuleReader::IsWithin(const nlohmann::json& value, double least, double most, bool whole)
{
    // A whole number must be written as one: 5 passes, 5.0 does not. The range is compared as
    // double before a caller converts the value, so one too large for an int is refused and not
    // cut off.
    const bool ofKind = whole ? value.is_number_integer() : value.is_number();
    return ofKind && value.get<double>() >= least && value.get<double>() <= most;
}

const nlohmann::json& RuleReader::Find(std::string_view key, const std::string& expected)
{
    const auto found = object.find(key);
    if (found == object.end())
        throw RuleFault(fmt::format("{} is missing: it must be {}", PathOf(key), expected));
    read.emplace(key);
    return *found;
}

const nlohmann::json& RuleReader::Array(std::string_view key, std::size_t count, const std::string& expected)
{
    const nlohmann::json& value = Find(key, expected);
    if (!value.is_array() || value.size() != count)
        Refuse(key, expected, value);
    return value;
}

std::string RuleReader::PathOf(std::string_view key) const
{
    return path + std::string(key);
}

void RuleReader::Refuse(std::string_view key, const std::string& expected, const nlohmann::json& found) const
{
    throw RuleFault(fmt::format("{} must be {}, not {}", PathOf(key), expected, found.dump()));
}

void LogRefusal(std::string_view path, std::string_view reason)
{
    Log::Error("The rules file {} is refused: {}", path, reason);
}

} // namespace zelmo
