/*
 * Evaluates a Catmull-Rom curve through the control points and finds where it crosses a horizontal
 * or vertical line. GetPoint reads the control points' positions directly, whereas getSplineTime,
 * and through it getAxisIntersections, reads timesTable. CalculateSegmentAlphaPercs must therefore
 * have run since the number of control points last changed.
 */
#include "defence/creeps/track/TrackPoints.h"

#include "defence/creeps/track/TrackSegment.h"

#include <numbers>

namespace zelmo {

namespace {

/// The Catmull-Rom cubic between p1 and p2, from the highest power down.
template <class Value>
std::array<Value, 4> CubicThrough(Value p0, Value p1, Value p2, Value p3)
{
    const Value two(2);
    return {(-p0 + Value(3) * p1 - Value(3) * p2 + p3) / two,
            (two * p0 - Value(5) * p1 + Value(4) * p2 - p3) / two, (p2 - p0) / two, p1};
}

/// The real roots of x^3 + 3qx + 2r, by Cardano's method.
std::vector<double> DepressedCubicRoots(double q, double r)
{
    // The sign decides the number of roots: positive gives one real root, negative three, and 0 a
    // repeated root that is listed once.
    const double discriminant = q * q * q + r * r;
    if (discriminant == 0) {
        // For x^3 - 3x + 2, q is -1 and r is 1, so m is -1 and the roots are -2 and the double
        // root 1.
        const double m = TrackPoints::cbrt(-r);
        return r == 0 ? std::vector{0.0} : std::vector{2 * m, -m};
    }
    if (discriminant < 0) {
        constexpr double ThirdOfPi = std::numbers::pi / 3;
        // q is negative here, so both square roots are real. For x^3 - 7x + 6 this returns 2, 1
        // and -3, so callers get the roots unsorted.
        const double angle = std::acos(-r / std::sqrt(-q * q * q)) / 3;
        const double w = 2 * std::sqrt(-q);
        return {w * std::cos(angle), -w * std::cos(angle + ThirdOfPi), -w * std::cos(angle - ThirdOfPi)};
    }
    const double root = std::sqrt(discriminant);
    return {TrackPoints::cbrt(root - r) - TrackPoints::cbrt(root + r)};
}

} // namespace

Vec3 TrackPoints::GetPoint(float t) const
{
    const auto [p0, p1, p2, p3] = getSegmentControlPoints(t);
    const auto [c1, c2, c3, c4] = CubicThrough(p0, p1, p2, p3);
    const auto count = static_cast<float>(SegmentCount());
    // With four points there are three segments: t = 0.5 gives 1.5 - 1 = 0.5. The minimum keeps t
    // = 1 at the end of the last segment, u = 3 - 2 = 1, instead of the start of a fourth.
    const float u = count * t - std::min(std::floor(count * t), count - 1);
    return ((c1 * u + c2) * u + c3) * u + c4;
}

std::array<Vec3, 4> TrackPoints::getSegmentControlPoints(double t) const
{
    const int segment = SegmentOf(t);
    return {ExtendedPoint(segment - 1), ExtendedPoint(segment), ExtendedPoint(segment + 1),
            ExtendedPoint(segment + 2)};
}

double TrackPoints::getSplineTime(double t, double u) const
{
    const int segment = SegmentOf(t);
    // The table has no entry for the first control point, so segment 0 starts at 0 and segment n
    // at entry n - 1.
    const double start = segment == 0 ? 0 : timesTable.at(segment - 1);
    return start + u * (timesTable.at(segment) - start);
}

std::vector<double> TrackPoints::getAxisIntersections(double t, int intersectAxis, float offset) const
{
    const int coordinate = intersectAxis >= AxisX ? 0 : 1;
    const auto points = getSegmentControlPoints(t);
    const auto shifted = [&](int index) -> double { return points[index][coordinate] + offset; };
    const auto [c1, c2, c3, c4] = CubicThrough(shifted(0), shifted(1), shifted(2), shifted(3));

    // Each solver divides by its leading coefficient, so the degree has to be lowered first.
    // Coordinates 0, 1, 2, 3 make c1 and c2 zero; with an offset of -1.5 the linear root is then
    // 0.5.
    auto roots = c1 != 0   ? solveCubicRoots(c1, c2, c3, c4)
                 : c2 != 0 ? solveQuadraticRoots(c2, c3, c4)
                           : solveLinearRoot(c3, c4);
    for (double& root : roots)
        root = getSplineTime(t, root);
    return roots;
}

void TrackPoints::CalculateSegmentAlphaPercs()
{
    // Clearing first lets the tables be rebuilt. With fewer than two control points they stay
    // empty.
    timesTable.clear();
    lengthsTable.clear();
    float length = 0;
    for (int point = 1; point <= SegmentCount(); ++point) {
        const float previous = timesTable.empty() ? 0 : timesTable.back();
        const float t = 1.0F / static_cast<float>(SegmentCount()) * static_cast<float>(point);
        length += glm::distance(GetPoint(previous), GetPoint(t));
        timesTable.push_back(t);
        lengthsTable.push_back(length);
    }
}

double TrackPoints::cbrt(double x)
{
    return std::cbrt(x);
}

std::vector<double> TrackPoints::solveCubicRoots(double c1, double c2, double c3, double c4)
{
    const double a = c2 / c1;
    const double b = c3 / c1;
    const double c = c4 / c1;
    // Substituting x = y - a/3 removes the square term, and the loop below undoes it. For x^3 -
    // 6x^2 + 11x - 6 the reduced roots are 1, 0 and -1, and adding 2 gives 3, 2 and 1.
    auto roots = DepressedCubicRoots((b - a * a / 3) / 3, (c + 2 * a * a * a / 27 - a * b / 3) / 2);
    for (double& root : roots)
        root -= a / 3;
    return roots;
}

std::vector<double> TrackPoints::solveQuadraticRoots(double a, double b, double c)
{
    const double root = std::sqrt(b * b - 4 * a * c);
    return {(root - b) / (2 * a), (-b - root) / (2 * a)};
}

std::vector<double> TrackPoints::solveLinearRoot(double a, double b)
{
    return {-b / a};
}

int TrackPoints::SegmentOf(double t) const
{
    // A t of 1 would give the number of segments, one past the last index, so the minimum brings
    // it back.
    return std::min(static_cast<int>(std::clamp(t, 0.0, 1.0) * SegmentCount()), SegmentCount() - 1);
}

/// Before the first control point the curve repeats it; after the last it carries straight on.
Vec3 TrackPoints::ExtendedPoint(int index) const
{
    // The number of segments is also the index of the last control point. With the last two points
    // at x = 3 and x = 5, the next one is taken to be at 7.
    const int last = SegmentCount();
    if (index > last)
        return 2.0F * ExtendedPoint(last) - ExtendedPoint(last - 1);
    return controlPoints.at(std::max(index, 0))->Object().Position();
}

} // namespace zelmo
