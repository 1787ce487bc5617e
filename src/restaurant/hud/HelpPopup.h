#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

class TextRenderer;

/// Slides one help text at a time into view ("Show") and out again ("Hide"). It takes texts that are
/// localized and shaped already.
class HelpPopup final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Show{"Show"};
        static constexpr StateName Hide{"Hide"};
    };

    /// Low over the floor, below the patience of a customer who orders and above the dishes on the stations.
    static constexpr Vec3 ShownPlace{-1, -1.62F, 0};
    static constexpr Vec3 HiddenPlace{-1, -4.2F, 0};
    /// What it says on its way out.
    static constexpr auto SUCCESS_TEXT = "Nice.";

    void init();

    /// False, and nothing changes, while another text is up.
    bool fillPopupText(const std::string& errorText, bool isCritical);
    /// False, and nothing changes, unless exactly this text is up.
    bool emptyPopupText(const std::string& errorText);

    bool Critical() const { return critical; }

private:
    void InitStates() override;
    void Rest();
    void SlideTo(Vec3 place);

    bool critical = false;
    Ref<TextRenderer> helpText;
};

} // namespace zelmo
