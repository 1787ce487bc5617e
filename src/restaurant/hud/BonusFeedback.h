#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// A short note where something was scored: a word, and the stars won or lost.
class BonusFeedback final : public Component {
public:
    static constexpr Color GainColor = Color::Hex(0x1E7A34);
    static constexpr Color LossColor = Color::Hex(0xC0281A);

    /// The bonus is in points of patience.
    void showFeedback(float starsBonus, std::string feedbackTextValue);

private:
    Routine waitForDeath();
};

} // namespace zelmo
