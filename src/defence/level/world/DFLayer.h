#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Camera;

/// A depth layer of a level. It can drift with its camera for parallax, and it converts between the screen
/// and the world at its own depth.
class DFLayer final : public Component {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    Ref<Camera> viewCamera;       ///< when empty: the nearest camera at or above the layer, or the main one
    float addedParallaxDepth = 0; ///< the share of the camera's movement that the layer follows

    /// The layers directly below this one, by name.
    const std::vector<Ref<DFLayer>>& ChildLayers() const { return childLayers; }
    DFLayer* ParentLayer() const { return parentLayer; }

    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    /// `ScreenToWorld` in the layer's own coordinates.
    Vec3 ScreenToWorldLocal(Vec2 screenPoint) const;
    /// `WorldToScreen` for a point in the layer's own coordinates.
    Vec2 WorldToScreenLocal(Vec3 localPoint) const;

    /// Degrees anticlockwise from +x, from 0 up to 360.
    static double GetRotationFromDirection(Vec3 direction);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Camera* FindCamera() const;

    std::vector<Ref<DFLayer>> childLayers;
    Ref<DFLayer> parentLayer;
    Vec3 storedCameraPosition{0};
};

} // namespace zelmo
