#pragma once

/// The scale of Drenchford's world, in world units: x to the right, y up, smaller z nearer the viewer.
/// The resting camera looks at (0, 0) and shows x from -32 to 32 and y from -18 to 18.
namespace zelmo::dimensions {

inline constexpr float CameraSize = 18; ///< half the height of the view
inline constexpr float ViewHalfWidth = CameraSize * 16 / 9;
inline constexpr float CameraZ = -60;
inline constexpr float PixelsPerUnit = 20; ///< in the default window; the "data-units" of world art

/// The hardest flick (60 units a second) just crosses the view, and a plant's lob rises 9 units.
inline constexpr float Gravity = -50;

/// The top of the ground collider and the line of the ground track, on which lane 0 stands.
inline constexpr float GroundY = -14;
inline constexpr int LaneCount = 5;
inline constexpr float LaneStep = 0.8f; ///< each lane is drawn this much further right and further up
inline constexpr float BackLaneY = GroundY + (LaneCount - 1) * LaneStep; ///< paint ground up to here at least

/// The ground track starts and ends out of sight.
inline constexpr const char* GroundTrackName = "Terrain_L_R";
inline constexpr float TrackStartX = -38;
inline constexpr float TrackEndX = 36;

/// Puffers fly along a track of their own and dive at the gates from its end.
inline constexpr const char* AirTrackName = "Air_L_R";
inline constexpr float AirTrackY = 0;
inline constexpr float AirTrackEndX = 12;

inline constexpr float GatesX = 25;
inline constexpr float GatesHalfWidth = 5; ///< creeps stop at GatesX - GatesHalfWidth

/// Tracks lie at z 0. That puts the gates at z -5 and the lanes between z -15 (front) and -10 (back).
inline constexpr float TrackZ = 0;
inline constexpr float FlightZ = -6;       ///< the plane in which balloons and water fly
inline constexpr float ColliderDepth = 60; ///< of units, buildings and ground: spans every lane and FlightZ

/// Heights to match other art against. A ground unit's position is the middle of its feet.
inline constexpr float SmallUnitHeight = 4.5f;
inline constexpr float MediumUnitHeight = 6;
inline constexpr float LargeUnitHeight = 8.5f;

inline constexpr const char* GameplayLayerName = "100_GameplayLayer";

} // namespace zelmo::dimensions

/// Physics layers.
namespace zelmo::collision {

inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int Ground = 8; ///< also the bounds of the level
inline constexpr int Unit = 9;   ///< creeps, plants and buildings
inline constexpr int Balloon = 10;
inline constexpr int Shot = 11;  ///< weapon projectiles
inline constexpr int Blast = 12; ///< explosions
inline constexpr int DeadUnit = 13;
inline constexpr int FreshWater = 14; ///< droplets in their first physics step
inline constexpr int Touch = 15;      ///< the areas of input listeners, which meet nothing
inline constexpr int WaterReach = 16; ///< the triggers of droplets, which meet only each other

} // namespace zelmo::collision

/// Sorting layers, back to front. Within one of them z decides, which is what orders the lanes.
namespace zelmo::sorting {

inline constexpr int Sky = -3;
inline constexpr int Scenery = -2;
inline constexpr int Ground = -1;
inline constexpr int Units = 0; ///< creeps, plants, buildings and the launcher
inline constexpr int Balloons = 1;
inline constexpr int Water = 2;
inline constexpr int Effects = 3;
inline constexpr int Foreground = 4;
inline constexpr int Labels = 5; ///< bars and floating texts in the world

} // namespace zelmo::sorting
