#pragma once

#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zelmo {

class SpriteButton;

/// Marks one page of a `LevelSelectMapManager`.
class LevelSelectMap final : public Component {};

/// Moves the main camera from one of the maps below it to the next as the player swipes.
class LevelSelectMapManager final : public Component {
public:
    void updateSelectedMap(int index);

private:
    void OnStart() override;
    bool HandleSwipe(int finger, Vec2 start, SwipeDirection direction, float speed);

    std::vector<Ref<LevelSelectMap>> levelSelectMaps;
    int selectedMapIndex = 0;
    Tween cameraMove;
};

/// Names the level that the button on its object opens.
class Controller_LevelUnit final : public Component {
public:
    std::string levelName;
};

/// Opens the level of the first unit under "LevelUnitHolder" that is pressed.
class LevelSelectController final : public Component {
    void OnCreate() override;
    void HandlePress(SpriteButton& pressed);

    bool chosen = false;
};

/// Pans the main camera from the main menu to the levels beside it.
class Controller_Play final : public Component {
public:
    void GotoLevelSelect();
};

/// Pans the main camera back.
class Controller_BackButton final : public Component {
public:
    void GotoLevelSelect();
};

} // namespace zelmo
