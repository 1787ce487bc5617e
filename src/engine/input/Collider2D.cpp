/*
 * Tests points against a box or circle in the object's own space, and finds the front-most
 * collider under a screen position. Colliders are in a shared roster between OnEnable and
 * OnDisable, and FrontMostAt walks it. A screen position goes through the main camera to the
 * world, then into each object's own space.
 */
#include "engine/input/Collider2D.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

namespace zelmo {

Collider2D& Collider2D::SetBox(Vec2 boxSize, Vec2 centre)
{
    shape = Shape::Box;
    size = boxSize;
    offset = centre;
    return *this;
}

Collider2D& Collider2D::SetCircle(float circleRadius, Vec2 centre)
{
    shape = Shape::Circle;
    radius = circleRadius;
    offset = centre;
    return *this;
}

bool Collider2D::Contains(Vec2 worldPoint) const
{
    const Vec3 scale = Object().WorldScale();
    // An axis scaled to 0 cannot be mapped back, so this has to return before ToLocal.
    if (!IsOn() || scale.x == 0 || scale.y == 0)
        return false;
    const Vec2 local = Object().ToLocal({worldPoint, Object().Position().z});
    if (shape == Shape::Circle)
        return glm::distance(local, offset) <= radius;
    return Rect::Around(offset, size).Contains(local);
}

bool Collider2D::WasPressed() const
{
    return Input::PointerWentDown() && IsUnder(Input::PressPosition());
}

Collider2D* Collider2D::FrontMostAt(Vec2 pixel)
{
    Collider2D* front = nullptr;
    for (const auto& [number, collider] : Roster<Collider2D>::Members()) {
        // With equal order and z neither is behind the other, so the later member of the roster
        // wins.
        if (collider->IsUnder(pixel) && (!front || !collider->IsBehind(*front)))
            front = collider;
    }
    return front;
}

void Collider2D::OnEnable()
{
    roster.Join(*this);
}

void Collider2D::OnDisable()
{
    roster.Leave();
}

bool Collider2D::IsUnder(Vec2 pixel) const
{
    const Camera* camera = Camera::Main();
    return camera && Contains(camera->ScreenToWorld(pixel));
}

bool Collider2D::IsBehind(const Collider2D& other) const
{
    if (order != other.order)
        return order < other.order;
    return Object().Position().z > other.Object().Position().z;
}

} // namespace zelmo
