#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace zelmo {

class Image;

/// The introduction's toy: a press switches the neighbours of a light, and all sixteen are to be lit.
class LightsPuzzle final : public Component {
public:
    static constexpr int Side = 4;
    static constexpr Color Off = White;
    static constexpr Color Lit = Color::Hex(0xFFC247);

    std::array<Ref<Image>, Side * Side>
        lights;                   ///< row by row; each has the child "Bulb", shown while it is lit
    Ref<SceneObject> resetButton; ///< shown when the puzzle is solved

    /// Numbered from 1.
    void clickButton(int buttonNumber);
    void resetGame();

private:
    void ToggleAt(int column, int row);
};

} // namespace zelmo
