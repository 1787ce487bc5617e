/*
 * Prepares the ground a level is played on: which physics layers meet, the ground and air tracks,
 * and units placed along them. Tracks are chains of straight segments, and the ground track's ends
 * also define the alpha that GroundAlphaAt() returns.
 */
#include "defence/creeps/scenes/Battlefield.h"

#include "defence/Dimensions.h"
#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "engine/physics/Physics.h"

namespace zelmo {

using namespace dimensions;

void SetUpDefencePhysics()
{
    using namespace collision;
    using collision::Balloon; // the layer, not the class
    static constexpr std::pair<int, int> Meetings[] = {
        {Ground, Balloon}, {Ground, Water}, {Ground, FreshWater}, {Ground, Shot}, {Unit, Balloon},
        {Unit, Water},     {Unit, Shot},    {Unit, Blast},        {Water, Water}, {WaterReach, WaterReach},
    };
    static constexpr int Layers[] = {Water, Ground,   Unit,       Balloon, Shot,
                                     Blast, DeadUnit, FreshWater, Touch,   WaterReach};

    Physics::SetGravity({0, Gravity, 0});
    // Every pair of the listed layers is switched off first, so that Meetings is the complete list
    // of what meets among them. DeadUnit and Touch appear in none of its pairs and so meet none of
    // these layers.
    for (const int first : Layers)
        for (const int second : Layers)
            Physics::SetLayersMeet(first, second, false);
    for (const auto& [first, second] : Meetings)
        Physics::SetLayersMeet(first, second, true);
    Physics::SetLayersMeet(DeadUnit, Default, false);
    Physics::SetLayersMeet(Touch, Default, false);
}

SceneObject& AddTrack(SceneObject& parent, std::string name, const std::vector<Vec3>& points)
{
    SceneObject* track = nullptr;
    Scene::Build([&] {
        track = &parent.AddChild(std::move(name));
        auto& data = track->Add<SegmentedTrackData>();
        data.perspectiveSlope = {LaneStep, LaneStep, 0};
        // Each segment joins a point to the one before it, so three points give two segments, and
        // fewer than two points give a track with none.
        for (std::size_t end = 1; end < points.size(); ++end) {
            auto& segment = track->AddChild("Segment").Add<LinearTrackSegment>();
            segment.startPointVector = points[end - 1];
            segment.endPointVector = points[end];
            data.segments.emplace_back(segment);
        }
    });
    return *track;
}

void AddTracks(SceneObject& gameplayLayer)
{
    AddTrack(gameplayLayer, GroundTrackName, {{TrackStartX, GroundY, TrackZ}, {TrackEndX, GroundY, TrackZ}});
    AddTrack(gameplayLayer, AirTrackName,
             {{TrackStartX, AirTrackY, TrackZ}, {AirTrackEndX, AirTrackY, TrackZ}});
}

// Linear because the ground track is a single straight segment. The result is not clamped: for a
// track from -10 to 10, x = 5 gives 0.75 and x = 12 gives 1.1.
float GroundAlphaAt(float x)
{
    return (x - TrackStartX) / (TrackEndX - TrackStartX);
}

SceneObject& PlaceOnTrack(SceneObject& gameplayLayer, const Template& unit, float x, int lane)
{
    SceneObject& object = gameplayLayer.AddChild(unit).At(x, GroundY);
    // A unit can hold several track objects, as a palm does with its roots and tree, and each
    // needs the same lane and direction.
    for (TrackObject* part : object.GetAllInChildren<TrackObject>()) {
        part->snapToTrack = true;
        part->SetAscending(true);
        part->trackAttributes.spawnAttributes.lane = lane;
    }
    return object;
}

} // namespace zelmo
