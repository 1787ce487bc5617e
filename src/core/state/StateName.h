#pragma once

#include <string_view>

namespace zelmo {

/// The name of one state of a state-driven component. Each class declares its names once, as constants of a
/// nested `States`, and the machine takes nothing else, so a misspelt name does not compile:
///
///     struct States {
///         static constexpr StateName Lit{"lit"};
///     };
///
/// The text is what logs and messages carry. A name that only exists at run time, because it comes from
/// data, is made with `FromText`.
class StateName {
public:
    /// Empty: no state has this name.
    constexpr StateName() = default;
    consteval explicit StateName(std::string_view literal) : text(literal) {}

    /// A name read from data (a level file, a table of stages). The text is kept for the rest of the run.
    static StateName FromText(std::string_view text);

    constexpr std::string_view Text() const { return text; }
    constexpr bool Empty() const { return text.empty(); }

    friend constexpr bool operator==(StateName, StateName) = default;

private:
    struct Kept {};
    constexpr StateName(Kept, std::string_view keptText) : text(keptText) {}

    /// Refers to a literal or to text kept by `FromText`, both of which outlive every machine.
    std::string_view text;
};

} // namespace zelmo
