#pragma once

#include "engine/scene/Component.h"
#include "maze/hud/Labels.h"

namespace zelmo {

/// The lesson along the edge of a board. It fills in the basic rules where the panel has labels for them.
class Tutorial_Panel final : public Component {
public:
    void ChangeLanguage()
    {
        LocalizeLabelAt("Canvas/Tutorial_Panel/Tutorial_Text", "Make_a_path_to_connect_Red_and_Blue");
        LocalizeLabelAt("Canvas/Tutorial_Panel/Tutorial_Text2", "Tap_to_Rotate");
    }

private:
    void OnStart() override { ChangeLanguage(); }
};

} // namespace zelmo
