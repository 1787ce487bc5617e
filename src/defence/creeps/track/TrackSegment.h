#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class TrackObject;

/// Axis codes of the crossing operations.
inline constexpr int AxisY = 0;
inline constexpr int AxisX = 1;

/// One piece of a track. Each end is a point object or, without one, an offset from the segment's object.
class TrackSegment : public Component {
public:
    enum class InterpolationType { LINEAR };

    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    Vec3 startPointVector{0};
    Vec3 endPointVector{0};
    float speed = 1; ///< a note for designers; units keep their own speed

    Vec3 StartPosition() const;
    Vec3 EndPosition() const;
    /// 0 until `Init`.
    float ArcLength() const { return arcLength; }

    virtual void Init() = 0;
    virtual bool Validate() const = 0;
    /// The fraction of the segment at which it reaches `value` on the axis, or NaN.
    virtual float GetAxisIntersection(int axis, float value) const = 0;
    /// Places the object `time` world units from the segment's start, also beyond either end.
    virtual void GoTo(TrackObject& trackObject, float time) const = 0;

protected:
    float arcLength = 0;
};

/// A straight piece of track.
class LinearTrackSegment final : public TrackSegment {
public:
    void Init() override;
    bool Validate() const override;
    float GetAxisIntersection(int axis, float value) const override;
    void GoTo(TrackObject& trackObject, float time) const override;
};

} // namespace zelmo
