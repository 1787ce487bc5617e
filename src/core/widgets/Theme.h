#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

/// The app's own colours.
namespace brand {
inline constexpr Color Ink = Color::Hex(0x1B2240);
inline constexpr Color Paper = Color::Hex(0xF6F7FB);
inline constexpr Color Indigo = Color::Hex(0x4F5BD5);
inline constexpr Color Teal = Color::Hex(0x19B8A6);
inline constexpr Color Coral = Color::Hex(0xF0615A);
} // namespace brand

/// The colours and measures from which widgets are built. The defaults are the front end's, in the units of a
/// portrait canvas. A game names its own colours: `Theme{.text = ..., .primary = ...}.ForLandscape()`.
struct Theme {
    Color text = brand::Ink;
    Color mutedText = Color::Hex(0x5F6785);
    Color background = brand::Paper;
    Color surface = White; ///< cards, fields and secondary buttons
    Color outline = Color::Hex(0xD5D9EA);
    Color primary = brand::Indigo;
    Color onPrimary = White;
    Color danger = Color::Hex(0xC93A34); ///< coral, dark enough to be read on white
    Color scrim = brand::Ink.WithAlpha(0.6F);
    Color shadow = brand::Ink.WithAlpha(0.12F);

    float titleSize = 26;
    float headingSize = 19;
    float bodySize = 16;
    float captionSize = 14;

    float controlHeight = 48;
    float iconSize = 24;
    float radius = 14;
    float lineWidth = 1.5F;
    float spacing = 12; ///< between neighbours
    float margin = 20;  ///< inside cards and screens
    float popupWidth = 312;

    /// With the measures for a landscape canvas, whose units are finer.
    constexpr Theme ForLandscape() const
    {
        constexpr float Factor = 1.75F;
        Theme larger = *this;
        for (float* measure : {&larger.titleSize, &larger.headingSize, &larger.bodySize, &larger.captionSize,
                               &larger.controlHeight, &larger.iconSize, &larger.radius, &larger.lineWidth,
                               &larger.spacing, &larger.margin, &larger.popupWidth})
            *measure *= Factor;
        return larger;
    }
};

} // namespace zelmo
