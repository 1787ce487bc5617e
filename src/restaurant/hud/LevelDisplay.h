#pragma once

#include "engine/scene/Component.h"
#include "restaurant/Labels.h"
#include "restaurant/Level.h"

namespace zelmo {

/// Shows the number of the level.
class LevelDisplay final : public Component {
public:
    void setLevel(const Level& level) { tepanyo::SetLabel(Object(), "Text", level.name); }
};

} // namespace zelmo
