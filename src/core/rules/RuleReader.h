#pragma once

#include "engine/platform/Resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace zelmo {

/// Why a rules file is refused: the key and what it should have held.
class RuleFault final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads one object of a rules file. Every key is required, each value must be of its kind and within its
/// range, and a key that nothing reads is refused as well, so a misspelt rule cannot pass unnoticed. A fault
/// throws a `RuleFault` that names the key by its whole path ("hank.health").
class RuleReader {
public:
    RuleReader(const nlohmann::json& object, std::string path);

    float Number(std::string_view key, float least, float most);
    int Whole(std::string_view key, int least, int most);

    /// A word that stands for one of the values.
    template <class Value>
    Value Word(std::string_view key, const std::map<std::string, Value, std::less<>>& choices);

    /// The object under the key, read by `read(RuleReader&)`, which may give a value or nothing.
    template <class Read>
    auto Object(std::string_view key, Read read);

    /// A list of exactly `Count` objects, each read by `read(RuleReader&)`.
    template <std::size_t Count, class Read>
    auto List(std::string_view key, Read read);

    template <std::size_t Count>
    std::array<float, Count> Numbers(std::string_view key, float least, float most);

    /// Refuses the keys that were not read.
    void RefuseUnread() const;

private:
    /// Whether the value is a number, or a whole number, from `least` to `most`.
    static bool IsWithin(const nlohmann::json& value, double least, double most, bool whole);
    static std::string Expected(float least, float most)
    {
        return fmt::format("a number from {} to {}", least, most);
    }
    static std::string Expected(int least, int most)
    {
        return fmt::format("a whole number from {} to {}", least, most);
    }
    template <class Value>
    Value InRange(std::string_view key, Value least, Value most);
    const nlohmann::json& Find(std::string_view key, const std::string& expected);
    const nlohmann::json& Array(std::string_view key, std::size_t count, const std::string& expected);
    std::string PathOf(std::string_view key) const;
    [[noreturn]] void Refuse(std::string_view key, const std::string& expected,
                             const nlohmann::json& found) const;

    const nlohmann::json& object;
    std::string path;
    std::set<std::string, std::less<>> read;
};

/// Reads the text of a rules file with `read(RuleReader&)`. A file that does not parse or that `read`
/// refuses is logged with its path and the reason, and gives nothing, so no rule is ever half read.
template <class Read>
auto ReadRules(std::string_view path, std::string_view text, Read read)
    -> std::optional<decltype(read(std::declval<RuleReader&>()))>;

/// The same for the file at `path` among the resources, which is refused as well when it is missing.
template <class Read>
auto LoadRules(std::string_view path, Read read) -> decltype(ReadRules(path, "", read));

/// Logs why the rules file at `path` is refused.
void LogRefusal(std::string_view path, std::string_view reason);

// The templates' bodies.

template <class Value>
Value RuleReader::Word(std::string_view key, const std::map<std::string, Value, std::less<>>& choices)
{
    std::string expected = "one of";
    for (const auto& [word, value] : choices)
        expected += (expected.ends_with("of") ? " \"" : ", \"") + word + "\"";
    const nlohmann::json& value = Find(key, expected);
    const auto found = value.is_string() ? choices.find(value.get<std::string>()) : choices.end();
    if (found == choices.end())
        Refuse(key, expected, value);
    return found->second;
}

template <class Read>
auto RuleReader::Object(std::string_view key, Read read)
{
    const nlohmann::json& value = Find(key, "an object");
    if (!value.is_object())
        Refuse(key, "an object", value);
    RuleReader inner(value, PathOf(key) + ".");
    if constexpr (std::is_void_v<decltype(read(inner))>) {
        read(inner);
        inner.RefuseUnread();
    } else {
        auto result = read(inner);
        inner.RefuseUnread();
        return result;
    }
}

template <std::size_t Count, class Read>
auto RuleReader::List(std::string_view key, Read read)
{
    const std::string expected = "a list of " + std::to_string(Count) + " objects";
    const nlohmann::json& list = Array(key, Count, expected);
    std::array<decltype(read(*this)), Count> result{};
    for (std::size_t index = 0; index < Count; ++index) {
        const std::string entry = std::string(key) + "[" + std::to_string(index) + "]";
        if (!list[index].is_object())
            Refuse(entry, "an object", list[index]);
        RuleReader inner(list[index], PathOf(entry) + ".");
        result[index] = read(inner);
        inner.RefuseUnread();
    }
    return result;
}

template <std::size_t Count>
std::array<float, Count> RuleReader::Numbers(std::string_view key, float least, float most)
{
    const std::string expected = fmt::format("a list of {} numbers from {} to {}", Count, least, most);
    const nlohmann::json& list = Array(key, Count, expected);
    std::array<float, Count> result{};
    for (std::size_t index = 0; index < Count; ++index) {
        if (!IsWithin(list[index], least, most, false))
            Refuse(key, expected, list);
        result[index] = list[index].get<float>();
    }
    return result;
}

template <class Value>
Value RuleReader::InRange(std::string_view key, Value least, Value most)
{
    const std::string expected = Expected(least, most);
    const nlohmann::json& value = Find(key, expected);
    if (!IsWithin(value, least, most, std::is_integral_v<Value>))
        Refuse(key, expected, value);
    return value.get<Value>();
}

template <class Read>
auto ReadRules(std::string_view path, std::string_view text, Read read)
    -> std::optional<decltype(read(std::declval<RuleReader&>()))>
{
    std::string fault;
    try {
        const nlohmann::json file = nlohmann::json::parse(text);
        if (!file.is_object())
            throw RuleFault("the file must hold one object");
        RuleReader reader(file, "");
        auto rules = read(reader);
        reader.RefuseUnread();
        return rules;
    } catch (const nlohmann::json::parse_error& error) {
        fault = std::string("it is not JSON: ") + error.what();
    } catch (const RuleFault& error) {
        fault = error.what();
    }
    LogRefusal(path, fault);
    return std::nullopt;
}

template <class Read>
auto LoadRules(std::string_view path, Read read) -> decltype(ReadRules(path, "", read))
{
    if (const std::optional<std::string> text = Resources::Read(path))
        return ReadRules(path, *text, read);
    LogRefusal(path, "there is no such file");
    return std::nullopt;
}

} // namespace zelmo
