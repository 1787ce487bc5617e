#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Balloon;
class Contraption;
class TextRenderer;

/// Shows, beside the contraption's loaded balloon while it waits to be thrown, the number of its fill stage:
/// the number that a target carries for the balloons that knock it over. It is a child of the contraption,
/// and its child "Badge" holds the picture and, below that, the text "Number".
class BalloonStageBadge final : public Component {
public:
    float gap = 0.3F; ///< world units between the balloon's edge and the badge's
    /// Degrees anticlockwise from the x axis: low on the left, clear of the arrow that shows a throw upwards.
    float angle = 215;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void ShowBeside(const Balloon& balloon);

    Ref<Contraption> contraption;
    Ref<SceneObject> badge;
    Ref<TextRenderer> number;
};

} // namespace zelmo
