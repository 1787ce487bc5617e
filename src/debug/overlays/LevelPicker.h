#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace zelmo {

/// The picker that jumps to any level of Plexaro.

class ScrollView;
class Text;

/// One entry of the picker.
class LevelButton final : public Component {
public:
    Ref<Text> Label;
    std::string Level; ///< a scene's name

    void SetLevel(std::string level);
    void OnClick();
};

/// Lists the level sequence as it is when the menu starts, and then hides until it is asked for.
class DebugLevelMenu final : public Component {
public:
    Template buttonTemplate;     ///< carries a `LevelButton`
    Ref<SceneObject> ScrollRect; ///< holds the buttons
    Ref<ScrollView> Scrollbar;

private:
    void OnStart() override;
};

/// Spreads its object over the scene's root canvas, behind what is there already.
class DebugLevelPanel final : public Component {
    void OnStart() override;
};

/// Shows and hides the menu.
class CheatMenu final : public Component {
public:
    Ref<DebugLevelMenu> Menu;

    void OnClick();
};

} // namespace zelmo
