#pragma once

#include "engine/scene/Math.h"

#include <LinearMath/btTransform.h>

namespace zelmo::physics {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

/// A place, turned about z so that its x axis points along `axis`.
inline btTransform ToBullet(Vec3 origin, Vec2 axis)
{
    return btTransform(btMatrix3x3(axis.x, -axis.y, 0, axis.y, axis.x, 0, 0, 0, 1), ToBullet(origin));
}

} // namespace zelmo::physics
