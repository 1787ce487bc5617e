/*
 * Makes the template of the score text that floats over the world: an outlined text that starts
 * empty, with a label component beside it that sets how long it lasts and how high it goes.
 */
#include "defence/level/scenes/Labels.h"

#include "defence/Dimensions.h"
#include "defence/level/Pauser.h"
#include "defence/level/hud/ScoreLabel.h"
#include "engine/draw/TextRenderer.h"

namespace zelmo {

Template PointsLabel()
{
    const auto build = [](SceneObject& object) {
        auto& text = object.Add<TextRenderer>("", 1.6F, Color::Hex(0xFFE66B));
        text.outline = {.width = 0.16F, .color = Color::Hex(0x1B2240)};
        text.sortingLayer = sorting::Labels;
        auto& label = object.Add<ScoreLabel>();
        label.duration = 1.4F;
        label.height = 8;
        object.Add<Pauser>();
    };
    return {"PointsLabel", build};
}

} // namespace zelmo
