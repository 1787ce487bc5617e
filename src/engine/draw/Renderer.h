#pragma once

#include "engine/draw/Affine.h"
#include "engine/draw/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace zelmo {

class Painter;

/// A component that shows something. Cameras draw renderers by sorting layer, then by order, then from far
/// (large z) to near, then as they were built.
class Renderer : public Component {
public:
    int sortingLayer = 0; ///< higher is in front; each game names its own
    int order = 0;
    Color color = White;   ///< multiplies whatever is drawn
    bool additive = false; ///< adds light instead of covering
    bool visible = true;   ///< hides what is shown without stopping the component
    /// Drawn over the picture of all cameras, in screen pixels. The object's transform and layer are ignored.
    bool screenOverlay = false;

    /// The upright box around what is shown, in the world.
    Rect Bounds() const;
    /// The same in the object's own coordinates.
    virtual Rect LocalBounds() const = 0;
    /// The object's transform, unless the renderer works in world coordinates.
    virtual Affine LocalToWorld() const;

    /// Paints in the object's own coordinates. The painter is tinted already.
    virtual void Draw(Painter& painter) = 0;
    /// What the painter is tinted with.
    virtual Color Tint() const { return color; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Roster<Renderer> roster;
};

} // namespace zelmo
