#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace zelmo {

/// Switches the maze's sound off and on, and shows which it is in the image on its object.
class MuteButton final : public Component {
public:
    Sprite MuteImage;   ///< shown while there is sound
    Sprite UnmuteImage; ///< shown while it is muted

    void OnClick();

private:
    void OnStart() override { ShowState(); }

    void ShowState();
};

} // namespace zelmo
