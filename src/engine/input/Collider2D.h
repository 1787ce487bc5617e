#pragma once

#include "engine/draw/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace zelmo {

/// A flat area of an object that can be touched. It follows the object's place, turn and inherited scale.
///
/// When the pointer goes down and up again on the same front-most collider, the components of its object
/// get `OnPointerRelease`. Front-most is the highest `order`, then the lowest world z, then the newest.
class Collider2D final : public Component {
public:
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    Vec2 size{1, 1};     ///< of a box, in the object's own units
    float radius = 0.5F; ///< of a circle
    Vec2 offset{};       ///< of the centre
    int order = 0;

    Collider2D& SetBox(Vec2 boxSize, Vec2 centre = {});
    Collider2D& SetCircle(float circleRadius, Vec2 centre = {});

    /// False while the collider is switched off or scaled to nothing.
    bool Contains(Vec2 worldPoint) const;

    /// Whether the pointer went down on it in this frame, be it front-most or not.
    bool WasPressed() const;

    /// The front-most collider under a screen position, as the main camera sees it, or null.
    static Collider2D* FrontMostAt(Vec2 pixel);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsUnder(Vec2 pixel) const;
    bool IsBehind(const Collider2D& other) const;

    Roster<Collider2D> roster;
};

} // namespace zelmo
