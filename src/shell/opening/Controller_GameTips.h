#pragma once

#include "shell/common/ShellScreen.h"

#include <array>

namespace zelmo {

/// Four tips on the way into a game. It leaves the transition token alone.
class Controller_GameTips final : public ShellScreen {
public:
    static constexpr int TipCount = 4;

    struct States {
        static constexpr std::array<StateName, TipCount> Tips{StateName{"tips1"}, StateName{"tips2"},
                                                              StateName{"tips3"}, StateName{"tips4"}};
    };

    /// The button of that tip, counted from 1.
    void TipButtonClicked(int number);

private:
    void InitStates() override;
    void OnStart() override;
};

} // namespace zelmo
