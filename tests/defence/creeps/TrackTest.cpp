/*
 * Checks the geometry that creeps move on: bent tracks that turn a time or an alpha into a place,
 * splines that solve cubics for crossings, and queries that list the objects in a region of a
 * track. Alpha runs from 0 at the start of a track to 1 at its end, and track time in the bent
 * example equals the distance covered. The later tests cover how objects take their depth in a
 * lane, announce themselves and stop at another team.
 */
#include "defence/creeps/track/Track.h"
#include "CreepField.h"
#include "defence/creeps/track/MovementController.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "defence/creeps/track/TrackPoints.h"

namespace zelmo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// Takes world x positions on the ground track and turns them into alphas for the query. The order
// of the result is kept, as the callers check it.
std::vector<TrackObject*> Between(CreepField& field, float fromX, float toX, const Filter& filter = {})
{
    const auto result = field.Service<SpatialQueryManager>().findObjectsInTrackRegion(
        &field.Object("Terrain_L_R"), GroundAlphaAt(fromX), GroundAlphaAt(toX), filter);
    std::vector<TrackObject*> objects;
    for (const auto& entry : result.objects)
        objects.push_back(entry.object);
    return objects;
}

// The track must exist before Init, which finds it by the name "Bent". The returned Track is
// reached through the blocker, which stays in the field's layer.
Track& StandOn(CreepField& field, std::vector<Vec3> points)
{
    AddTrack(field.Layer(), "Bent", points);
    auto& blocker = *field.Layer().AddChild(units::Blocker()).Get<Character>();
    blocker.Init({.trackDataObjectPath = "Bent"});
    return *blocker.trackAttributes.track;
}

TEST(Track, PlacesItsObjectAlongTheSegmentsAndFindsCrossings)
{
    CreepField field;
    // The segments are 10, 5 and 5 long, 20 in all. Time 12 is thus 2 units up the second segment,
    // at (10, 2).
    Track& track = StandOn(field, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}});
    const auto& object = *track.Get<TrackObject>();
    std::vector<float> oldTimes;
    track.OnPositionModify.Add(field,
                               [&](float, float, float oldTime, float) { oldTimes.push_back(oldTime); });

    track.SetTrackTime(12);
    EXPECT_EQ(object.TrackPosition(), Vec3(10, 2, 0));
    // Past the end the two setters differ. Time 26 is kept as alpha 26 / 20 = 1.3 and the object
    // stays where it was, while the same alpha set directly puts it on the last point.
    track.SetTrackTime(26);
    EXPECT_FLOAT_EQ(track.TrackAlpha(), 1.3F);
    EXPECT_EQ(object.TrackPosition(), Vec3(10, 2, 0));
    track.SetTrackAlpha(1.3F);
    EXPECT_EQ(object.TrackPosition(), Vec3(5, 5, 0));
    // A negative time extends the first segment backwards, so the object goes to x -5.
    track.SetTrackTime(-5);
    EXPECT_EQ(object.TrackPosition(), Vec3(-5, 0, 0));
    // One notice for each setter call. The last old time is 20, not 26, because setting alpha 1.3
    // was cut back to the end.
    EXPECT_THAT(oldTimes, ElementsAre(0, 12, 26, 20));

    // x 8 is crossed twice, 8 and 17 units along; the first crossing counts, 8 / 20 = 0.4. y 4
    // lies at 14 / 20 = 0.7, and a line that the track never meets gives NaN.
    EXPECT_FLOAT_EQ(track.Data()->GetAxisIntersections(AxisX, 8), 0.4F);
    EXPECT_FLOAT_EQ(track.Data()->GetAxisIntersections(AxisY, 4), 0.7F);
    EXPECT_TRUE(std::isnan(track.Data()->GetAxisIntersections(AxisX, 11)));
}

TEST(Track, AlphaOneIsTheEndHoweverTheLengthsRound)
{
    CreepField field;
    // As floats, the sum of these two lengths less the first is more than the second.
    Track& track = StandOn(field, {{0, 0, 0}, {1.1F, 0, 0}, {1.1F, 1.2F, 0}});

    track.SetTrackAlpha(1);

    // Only the second segment climbs, so a y of 1.2 is reached at the very end and nowhere else.
    EXPECT_NEAR(track.Get<TrackObject>()->TrackPosition().y, 1.2F, 1e-4);
}

TEST(Track, AGroupMovesItsTracksTogether)
{
    CreepField field;
    auto& group = field.Layer().Add<TrackGroup>();
    Track& first = *field.Place(units::Blocker(), 0).trackAttributes.track;
    Track& second = *field.Place(units::Blocker(), 9).trackAttributes.track;
    group.AddTrack(first);
    group.AddTrack(second);

    // 37 is half of the track, hence alpha 0.5. Both blockers land on x -1 although they began at
    // 0 and 9: the group sets a common time and does not keep their distance.
    group.SetTrackTime(37);

    EXPECT_FLOAT_EQ(group.TrackAlpha(), 0.5F);
    EXPECT_FLOAT_EQ(first.Object().Position().x, -1);
    EXPECT_FLOAT_EQ(second.Object().Position().x, -1);
}

TEST(Spline, PassesThroughItsPointsAndSolvesForCrossings)
{
    Phone phone([](Scene& scene) {
        auto& spline = scene.Add("Spline").Add<TrackPoints>();
        for (const float x : {0.0F, 1.0F, 2.0F})
            spline.controlPoints.emplace_back(scene.Add("Point").At(x, 0).Add<TrackPoint>());
    });
    const auto& spline = phone.Get<TrackPoints>("Spline");

    EXPECT_EQ(spline.GetPoint(0.5F), Vec3(1, 0, 0));
    EXPECT_EQ(spline.GetPoint(1), Vec3(2, 0, 0));
    // The table adds up: the second entry is the length from the start, not that of its own
    // segment.
    EXPECT_THAT(spline.lengthsTable, ElementsAre(1, 2));
    // The axis value is passed with its sign turned, so -1.5 asks for x 1.5, which is 0.75 of the
    // way from 0 to 2.
    EXPECT_THAT(spline.getAxisIntersections(0.6, AxisX, -1.5F), ElementsAre(0.75));

    // Three kinds of cubic: (x-1)(x-2)(x-3) with three roots, (x-1)²(x+2), whose double root is
    // listed once, and 2x³ = 16 with one real root. The roots fall in the first case and rise in
    // the second, so callers cannot count on sorted output.
    EXPECT_THAT(TrackPoints::solveCubicRoots(1, -6, 11, -6), Pointwise(DoubleNear(1e-9), {3.0, 2.0, 1.0}));
    EXPECT_THAT(TrackPoints::solveCubicRoots(1, 0, -3, 2), Pointwise(DoubleNear(1e-9), {-2.0, 1.0}));
    EXPECT_THAT(TrackPoints::solveCubicRoots(2, 0, 0, -16), Pointwise(DoubleNear(1e-9), {2.0}));
}

TEST(SpatialQueries, FindObjectsByTheirEdgesInTrackOrder)
{
    CreepField field;
    auto& right = field.Place(units::LeafyPlant(), 10); // from 8 to 12
    auto& left = field.Place(units::LeafyPlant(), 0, 3);
    auto& prince = field.Place(units::FirePrince(), -20);

    // The bounds may be given in either order. The right plant is found through its edge at 8,
    // although its centre at 10 lies outside.
    EXPECT_THAT(Between(field, 9, -30), ElementsAre(&prince, &left, &right));
    // Compared with the left plant, the other plant is on the same team and drops out.
    EXPECT_THAT(Between(field, -30, 9, {left, TrackObject::DifferentTeamCompare}), ElementsAre(&prince));
    EXPECT_THAT(Between(field, 11, 13), ElementsAre(&right));
    // The region lies wholly inside the plant and holds neither of its edges, so nothing is found.
    EXPECT_THAT(Between(field, 9, 11), IsEmpty());
}

TEST(SpatialQueries, ForgetAnObjectWhoseTrackHasChanged)
{
    CreepField field;
    auto& plant = field.Place(units::LeafyPlant(), 0);
    // The plant was first listed on the ground track. After the move and its destruction the
    // ground must not list it any more, or queries would return a dead object.
    plant.SetTrackDataObject(&field.Object("Air_L_R"));

    plant.Object().Destroy();
    field.Step();

    EXPECT_THAT(Between(field, -30, 30), ElementsAre(&field.Gates()));
}

TEST(TrackObject, StandsInItsLaneAndAnnouncesItself)
{
    CreepField field;
    auto& first = field.Place(units::LeafyPlant(), 4, 2);
    auto& second = field.Place(units::LeafyPlant(), 9, 2);

    EXPECT_LT(glm::distance(first.Object().Position(), Vec3(4, -12.4F, -12)), 1e-4);
    // The second unit in a lane stands 0.02 deeper than the first, so their pictures do not share
    // a depth.
    EXPECT_FLOAT_EQ(second.Object().Position().z, -12.02F);

    const auto created = field.Messages("ObjectEvent_Created").back();
    // The last message belongs to the second plant, and object ids are handed out one after the
    // other.
    EXPECT_EQ(created["objectID"], first.ObjectID() + 1);
    EXPECT_EQ(created["hitPoints"], 24);
    EXPECT_EQ(created["typeInfo"], nlohmann::json::parse(R"([{"objectType": "Character", "team": "Plantoid",
                                                            "size": "Medium", "objectName": "LeafyPlant"}])"));
}

TEST(TrackObject, TakesTheDepthsOfItsLaneInTurnAndItsEdgesStopAtTheTrackEnds)
{
    CreepField field;
    constexpr int Lane = 3;
    constexpr float LaneZ = -11; // the front lane's -14, one step back for each lane
    std::vector<Character*> row;
    // There are 46 depths, 0.02 apart: index 45 is 45 * 0.02 = 0.9 behind the lane, and the 47th
    // blocker is back at the lane's own depth.
    for (int placed = 0; placed < 47; ++placed)
        row.push_back(&field.Release(units::Blocker(), 0, Lane));

    EXPECT_FLOAT_EQ(row[1]->Object().Position().z, LaneZ - 0.02F);
    EXPECT_NEAR(row[45]->Object().Position().z, LaneZ - 0.9F, 1e-4) << "the deepest of the lane";
    EXPECT_FLOAT_EQ(row[46]->Object().Position().z, LaneZ) << "the turn starts again";

    auto& first = field.Release(units::Blocker(), dimensions::TrackStartX);
    auto& last = field.Release(units::Blocker(), dimensions::TrackEndX);
    // Half of a blocker centred on an end of the track sticks out beyond it, so its edge is cut to
    // exactly 0 or 1.
    EXPECT_EQ(SpatialQueryManager::getTrackObjectEdge(first, true), 0);
    EXPECT_EQ(SpatialQueryManager::getTrackObjectEdge(last, false), 1);
}

TEST(PhysicsControllerTrack, StopsAtAnotherTeam)
{
    CreepField field;
    field.Place(units::FirePrince(), 10);
    auto& wall = field.Place(units::Blocker(), 0);
    wall.trackAttributes.speed = 5;

    wall.Object().Add<PhysicsController_Track>().Initialize(wall);
    // At speed 5 the wall would cover 15 units in this time. It must halt near 5, short of the
    // prince's centre at 10.
    field.Run(3s);

    EXPECT_NEAR(wall.Object().Position().x, 5.2F, 0.2F);
}

} // namespace
} // namespace zelmo
