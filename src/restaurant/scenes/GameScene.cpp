/*
 * Puts together the scene of one level: room, counter, controller, seats, stations, sink, waiter
 * and the displays over them. Seats, stations and sink are each handed a waypoint and the facing
 * that goes with it. Those waypoints hang under one object, "Waypoints", and are joined into a
 * graph once the last of them has been added.
 */
#include "engine/draw/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "restaurant/GameController.h"
#include "restaurant/animators/PropAnimators.h"
#include "restaurant/animators/WaiterAnimator.h"
#include "restaurant/floor/CustomerSpawner.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/floor/Sink.h"
#include "restaurant/floor/Station.h"
#include "restaurant/floor/Waiter.h"
#include "restaurant/floor/Waypoint.h"
#include "restaurant/hud/ParticleSortLayerScript.h"
#include "restaurant/scenes/FloorPlan.h"
#include "restaurant/scenes/FloorTemplates.h"
#include "restaurant/scenes/Hud.h"
#include "restaurant/scenes/RestaurantScenes.h"

namespace zelmo::tepanyo {

namespace {

// The controller receives templates, not finished objects: each of the three from Hud.cpp holds a
// name and a build function. The banner for the end of time is built at once, beneath the
// controller's own object.
void AddController(Scene& scene)
{
    auto& object = scene.Add("GameController");
    auto& controller = object.Add<GameController>();
    controller.customerTemplate = CustomerTemplate();
    controller.levelCompleteTemplate = LevelCompleteTemplate();
    controller.stationRevealTemplate = StationRevealTemplate();
    controller.bonusFeedbackTemplate = BonusFeedbackTemplate();
    object.Add<CustomerSpawner>();
    AddTimeUpBanner(object);
}

// Gives back the waypoint itself, so that the caller can bind it to a seat, a station or the sink.
Waypoint& AddWaypoint(SceneObject& waypoints, std::string name, Vec2 place)
{
    return AddChildAt(waypoints, std::move(name), place).Add<Waypoint>();
}

/// The floor is open, so the waiter walks straight from any node to any other, but for the sink's, which he
/// reaches and leaves by way of `approach`.
void ConnectWaypoints(SceneObject& waypoints, Waypoint& sink, Waypoint& approach)
{
    // Every node gets one path for each node, itself included: five nodes would give five paths
    // each.
    const auto nodes = waypoints.GetAllInChildren<Waypoint>();
    for (Waypoint* from : nodes)
        for (Waypoint* to : nodes) {
            // From "Idle" to "AtSink" the next step is "BeforeSink", and so it is on the way back.
            // From "BeforeSink" to "AtSink" the step is direct; without the last condition that
            // path would lead to its own start.
            const bool byApproach = (from == &sink || to == &sink) && from != &approach;
            from->paths.push_back({to, byApproach ? &approach : to});
        }
}

void AddSeats(Scene& scene, SceneObject& waypoints)
{
    auto& seats = scene.Add("Seats");
    // Seats are counted from 1, and the number is also the object's name, so seat 2 gets the
    // waypoint "AtSeat2".
    for (int number = 1; number <= plan::SeatCount; ++number) {
        auto& object = AddChildAt(seats, std::to_string(number), plan::SeatPlace(number));
        AddPicture(object, {}, depth::Seat);
        object.Add<SeatAnimator>();
        auto& seat = object.Add<Seat>();
        seat.actionWaypoint = AddWaypoint(waypoints, "AtSeat" + object.name, plan::SeatStand(number));
        seat.actionOrientation = Facing::Up;
    }
}

void AddWorkingStation(SceneObject& stations, Emotion emotion, SceneObject& waypoints)
{
    const Vec2 place = plan::StationPlace(emotion);
    const Vec2 stand = plan::StationStand(emotion);
    auto& station = AddStation(stations, emotion, depth::Station);
    station.Object().At(place.x, place.y);
    station.actionWaypoint = AddWaypoint(waypoints, "At" + station.Object().name, stand);
    // A station to the left of its stand is faced DownLeft: x of 1 against 2, say. Any other, also
    // one with the same x, is faced DownRight.
    station.actionOrientation = place.x < stand.x ? Facing::DownLeft : Facing::DownRight;
}

void AddStations(Scene& scene, SceneObject& waypoints)
{
    auto& stations = scene.Add("Stations");
    AddWorkingStation(stations, Emotion::MAX, waypoints);
    for (const Emotion emotion : RealEmotions)
        AddWorkingStation(stations, emotion, waypoints);
}

// The stand is passed in, not made here, because `ConnectWaypoints` needs the very same waypoint.
void AddSink(Scene& scene, Waypoint& stand)
{
    auto& object = scene.Add("Sink").At(plan::SinkPlace.x, plan::SinkPlace.y);
    AddPicture(object, RoomArt("sink"), depth::Sink);
    AddTapArea(object, plan::SinkArea);
    object.Add<SinkAnimator>();
    auto& sink = object.Add<Sink>();
    sink.actionWaypoint = stand;
    sink.actionOrientation = Facing::Right;

    const ParticleStyle bubbles{.sprite = SignArt("bubble"),
                                .rate = 22,
                                .burst = 6,
                                .area = {0.8F, 0.2F},
                                .life = {0.6F, 1.0F},
                                .speed = {0.5F, 1.2F},
                                .spread = 60,
                                .size = {0.12F, 0.3F}};
    auto& particles = object.AddChild("SinkParticles");
    // The bubbles do not start with the scene; something has to set them off.
    particles.Add<ParticleEmitter>(bubbles).playAutomatically = false;
    particles.Add<ParticleSortLayerScript>();
}

void AddWaiter(Scene& scene)
{
    auto& object = scene.Add("Waiter");
    AddPicture(object, {}, depth::Waiter);
    object.Add<WaiterAnimator>();

    // The left hand mirrors the right one: an offset of {0.4, 0.9} would become {-0.4, 0.9}. The
    // list below goes by position, so its order must stay that of the facings. The three facings
    // to the right take the right hand, the other five the left.
    const Vec3 right{plan::HandOffset, 0};
    const Vec3 left{-right.x, right.y, 0};
    // Down, DownLeft, DownRight, Up, UpLeft, UpRight, Left, Right
    object.Add<Waiter>().heldDishAnchors = {left, left, right, left, left, right, left, right};
}

} // namespace

void BuildGame(Scene& scene)
{
    AddRoom(scene);
    AddCounter(scene);
    AddController(scene);

    auto& waypoints = scene.Add("Waypoints");
    AddWaypoint(waypoints, "Idle", plan::WaiterHome);
    auto& sinkApproach = AddWaypoint(waypoints, "BeforeSink", plan::SinkApproach);
    auto& sinkStand = AddWaypoint(waypoints, "AtSink", plan::SinkStand);
    AddSeats(scene, waypoints);
    AddStations(scene, waypoints);
    AddSink(scene, sinkStand);
    // Has to follow all calls that add waypoints. One added later would have no paths, and none
    // would lead to it.
    ConnectWaypoints(waypoints, sinkStand, sinkApproach);

    AddWaiter(scene);
    AddHud(scene);
    AddHelpPopup(scene);
}

} // namespace zelmo::tepanyo
