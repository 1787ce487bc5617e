#pragma once

#include "support/LogWatcher.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <span>
#include <string>

namespace zelmo {

/// One change that spoils a rules file, and the reason that its refusal must give.
struct BrokenRule {
    std::string pointer; ///< where the file is changed; a null value takes the key away
    nlohmann::json value;
    std::string reason;
};

/// Spoils the file as each row says, and checks that `parse(path, text)` refuses it, with the row's reason
/// logged for that path.
template <class Parse>
void ExpectEachRefused(const nlohmann::json& file, std::span<const BrokenRule> rows, Parse parse)
{
    constexpr auto Path = "a/rules.json";
    for (const auto& [pointer, value, reason] : rows) {
        LogWatcher log;
        nlohmann::json broken = file;
        const nlohmann::json::json_pointer at(pointer);
        if (value.is_null())
            broken[at.parent_pointer()].erase(at.back());
        else
            broken[at] = value;
        log.ExpectError(fmt::format("The rules file {} is refused: {}", Path, reason));
        EXPECT_FALSE(parse(Path, broken.dump())) << pointer;
    }
}

} // namespace zelmo
