#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace zelmo {

/// Keys that work on Drenchford's units.

/// Gives water to the unit on its object.
class DebugPump final : public Component {
public:
    Key key = Key::None;
    int amountOfWater = 1;

private:
    void OnUpdate() override;
};

/// Has the spawner on its object release a creep in the first lane.
class DebugTestSpawner final : public Component {
public:
    Key code = Key::None;
    Template creep;  ///< carries a `Character`
    float alpha = 0; ///< where on the track

private:
    void OnUpdate() override;
};

} // namespace zelmo
