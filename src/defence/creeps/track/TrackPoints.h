#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace zelmo {

/// Marks an object as a control point of a `TrackPoints`.
class TrackPoint final : public Component {};

/// A smooth track: a uniform Catmull-Rom curve through its control points, with a parameter t from 0 to 1.
/// Units do not walk on it; they need a `SegmentedTrackData`.
class TrackPoints final : public Component {
public:
    std::vector<Ref<TrackPoint>> controlPoints; ///< at least two
    bool bVisualizePaths = false;
    float trackSpeed = 1;

    /// For each control point after the first: its t, and the length of the chords up to it.
    std::vector<float> timesTable;
    std::vector<float> lengthsTable;

    Vec3 GetPoint(float t) const;
    /// The four points that shape the segment in which t lies.
    std::array<Vec3, 4> getSegmentControlPoints(double t) const;
    /// The curve's parameter for the parameter u within the segment of t.
    double getSplineTime(double t, double u) const;
    /// The parameters at which the cubic of t's segment has the coordinate -offset, also outside the segment.
    std::vector<double> getAxisIntersections(double t, int intersectAxis, float offset) const;
    void CalculateSegmentAlphaPercs();

    static double cbrt(double x);
    /// The real roots, for coefficients from the highest power down.
    static std::vector<double> solveCubicRoots(double c1, double c2, double c3, double c4);
    /// Always two entries; NaN when the roots are not real.
    static std::vector<double> solveQuadraticRoots(double a, double b, double c);
    static std::vector<double> solveLinearRoot(double a, double b);

private:
    void OnStart() override { CalculateSegmentAlphaPercs(); }

    int SegmentCount() const { return static_cast<int>(controlPoints.size()) - 1; }
    int SegmentOf(double t) const;
    Vec3 ExtendedPoint(int index) const;
};

/// A curve as an obstacle. Nothing ever collides with one.
class Spline {
public:
    explicit Spline(const TrackPoints&) {}

    Vec2 intersect(Vec2 /*position*/, Vec2 /*bounds*/) const { return {0, 0}; }
};

} // namespace zelmo
