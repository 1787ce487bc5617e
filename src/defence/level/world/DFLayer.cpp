/*
 * Converts points between the screen and a depth layer, and shifts the layer with its camera.
 * OnStart collects the neighbouring layers, settles the camera and notes its position; from then
 * on OnLateUpdate adds a share of each camera step to the layer. The conversions use viewCamera
 * directly, so it must be set, by the owner or by OnStart, before they are called.
 */
#include "defence/level/world/DFLayer.h"

#include "engine/draw/Camera.h"
#include "engine/platform/Log.h"

namespace zelmo {

Vec3 DFLayer::ScreenToWorld(Vec2 screenPoint) const
{
    return {Vec2(viewCamera->ScreenToWorld(screenPoint)), Object().Position().z};
}

DFLayer::Ray DFLayer::ScreenToRay(Vec2 screenPoint) const
{
    const Vec3 origin(Vec2(viewCamera->ScreenToWorld(screenPoint)), viewCamera->Object().Position().z);
    return {origin, {0, 0, 1}};
}

Vec2 DFLayer::WorldToScreen(Vec3 worldPoint) const
{
    return viewCamera->WorldToScreen(worldPoint);
}

Vec3 DFLayer::ScreenToWorldLocal(Vec2 screenPoint) const
{
    const Vec3 world = ScreenToWorld(screenPoint);
    Log::Info("Raw WorldPosition: ({:.1f}, {:.1f}, {:.1f})", world.x, world.y, world.z);
    return Object().ToLocal(world);
}

Vec2 DFLayer::WorldToScreenLocal(Vec3 localPoint) const
{
    return WorldToScreen(Object().ToWorld(localPoint));
}

double DFLayer::GetRotationFromDirection(Vec3 direction)
{
    const Vec3 unit = Normalized(direction);
    // Rounding can leave the x of a unit vector just past 1, where acos gives NaN.
    const double cosine = std::clamp<double>(unit.x, -1, 1);
    // acos covers only 0 to 180, so a downward direction is measured from -x and turned by half a
    // circle: 0, -1 gives 90 + 180 = 270.
    const double degrees =
        unit.y < 0 ? glm::degrees(std::acos(-cosine)) + 180 : glm::degrees(std::acos(cosine));
    // Just below +x the sum can round to 360, which must come out as 0.
    return std::fmod(degrees, 360);
}

void DFLayer::OnStart()
{
    for (const SceneObject* child : Object().Children())
        if (auto* layer = child->Get<DFLayer>())
            childLayers.emplace_back(layer);
    std::ranges::stable_sort(childLayers, {}, [](const Ref<DFLayer>& layer) { return layer->Object().name; });

    if (const SceneObject* parent = Object().Parent())
        parentLayer = parent->Get<DFLayer>();
    if (!viewCamera)
        viewCamera = FindCamera();
    if (viewCamera)
        storedCameraPosition = viewCamera->Object().Position();
}

// Late, so that the layer does not trail a camera that is moved by a tween.
void DFLayer::OnLateUpdate()
{
    if (!viewCamera || addedParallaxDepth == 0)
        return;
    const Vec3 cameraPosition = viewCamera->Object().Position();
    // Stores the new position while taking the difference, so that each step counts once. Movement
    // in z is dropped.
    const Vec2 movement = cameraPosition - std::exchange(storedCameraPosition, cameraPosition);
    if (movement != Vec2(0))
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(movement * addedParallaxDepth, 0));
}

Camera* DFLayer::FindCamera() const
{
    auto* own = Object().GetInParents<Camera>();
    return own ? own : Camera::Main();
}

} // namespace zelmo
