/*
 * Keeps the enabled cameras in a roster and converts between screen pixels and the world. Every
 * conversion derives from PixelsToWorld, so the two directions cannot drift apart.
 */
#include "engine/draw/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace zelmo {

Camera* Camera::Main()
{
    Camera* main = nullptr;
    for (const auto& [number, camera] : Roster<Camera>::Members()) {
        // The strict comparison lets the camera met first win among equal orders, as the stable
        // sort in All does.
        if (!camera->target && (!main || camera->order < main->order))
            main = camera;
    }
    return main;
}

std::vector<Camera*> Camera::All()
{
    std::vector<Camera*> cameras;
    for (const auto& [number, camera] : Roster<Camera>::Members())
        cameras.push_back(camera);
    // False sorts before true, so cameras with a target come first and their pictures are ready
    // for the screen's cameras.
    std::ranges::stable_sort(cameras, {},
                             [](Camera* camera) { return std::pair(!camera->target, camera->order); });
    return cameras;
}

Vec2 Camera::PixelSize() const
{
    return target ? target->PixelSize() : Screen::Size();
}

float Camera::Aspect() const
{
    return PixelSize().x / PixelSize().y;
}

Rect Camera::View() const
{
    return PixelsToWorld().Apply(Rect{Vec2(0), PixelSize()});
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const
{
    return {PixelsToWorld().Apply(pixel), 0};
}

Vec2 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToPixels().Apply(Vec2(point));
}

Vec2 Camera::WorldToViewport(Vec3 point) const
{
    return WorldToScreen(point) / PixelSize();
}

Affine Camera::WorldToPixels() const
{
    return PixelsToWorld().Inverse();
}

Affine Camera::PixelsToWorld() const
{
    // With an orthographicSize of 5 and a height of 1000 pixels, a pixel covers 0.01 units.
    const float unitsPerPixel = 2 * orthographicSize / PixelSize().y;
    // Applied from right to left: the picture's centre moves to the origin, then is scaled, turned
    // and carried to the object.
    return Affine::Translation(Vec2(Object().Position())) * Affine::Rotation(Object().Angle()) *
           Affine::Scaling(Vec2(unitsPerPixel)) * Affine::Translation(-PixelSize() / 2.0F);
}

void Camera::OnEnable()
{
    roster.Join(*this);
}

void Camera::OnDisable()
{
    roster.Leave();
}

} // namespace zelmo
