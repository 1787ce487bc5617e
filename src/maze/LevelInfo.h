#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// What a maze level is called in messages. It sits on the object "LevelInfo".
class LevelInfo final : public Component {
public:
    int LevelID = -1;
    std::string LevelName = "default_level_name";
};

} // namespace zelmo
