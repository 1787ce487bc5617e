#pragma once

#include "core/text/Localizer.h"
#include "engine/scene/Component.h"
#include "restaurant/Labels.h"
#include "restaurant/Level.h"

#include <cmath>

namespace zelmo {

/// Shows the number of the level.
class LevelDisplay final : public Component {
public:
    void setLevel(const Level& level) { tepanyo::SetLabel(Object(), "Text", level.name); }

    /// The word before the number, which in Arabic and Hebrew is to its right.
    void SetTitle(const std::string& title)
    {
        tepanyo::SetLabel(Object(), "Title", title);
        const float reading = Localizer::Language() == "ar" || Localizer::Language() == "he" ? -1 : 1;
        PutOnSide("Title", -reading);
        PutOnSide("Text", reading);
    }

private:
    void PutOnSide(std::string_view child, float side)
    {
        SceneObject& label = *Object().Find(child);
        Vec3 place = label.LocalPosition();
        place.x = std::copysign(place.x, side);
        label.SetLocalPosition(place);
    }
};

} // namespace zelmo
