#pragma once

#include "engine/draw/Affine.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <memory>
#include <optional>
#include <vector>

namespace zelmo {

/// An orthographic view, centred on its object and looking along +z. It sees every depth, and its object's
/// scale does not matter. Screen positions are pixels and viewport positions fractions, from the bottom left.
class Camera final : public Component {
public:
    float orthographicSize = 5; ///< half the height of the view, in world units
    uint32_t layerMask = ~0u;   ///< bit n shows the objects of layer n
    int order = 0;              ///< cameras draw from the lowest order up, those with a target first
    /// Without one, the camera draws over the picture so far.
    std::optional<Color> clearColor = Black;
    /// Drawn into in place of the screen. It starts each frame transparent; `clearColor` does not apply.
    std::shared_ptr<RenderTarget> target;
    /// Raised in each frame that is drawn, before anything is drawn.
    Event<> OnBeforeRender;

    /// The first of the enabled cameras that draw to the screen, or null.
    static Camera* Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();

    bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }

    Vec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// The upright box around what the camera sees, in the world.
    Rect View() const;

    /// The result lies at z = 0.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec2 WorldToViewport(Vec3 point) const;
    Affine WorldToPixels() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Affine PixelsToWorld() const;

    Roster<Camera> roster;
};

} // namespace zelmo
