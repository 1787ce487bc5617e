#pragma once

#include "engine/scene/Component.h"
#include "maze/board/GridPoint.h"

namespace zelmo {

class Grid;
class Tile;

/// Runs one maze level: begins it, counts its timers, searches for the path whenever something has changed,
/// and plays its end.
class GameController_PX final : public Component {
public:
    /// That of the running level.
    static inline Ref<GameController_PX> Instance;

    /// Seconds of game time until the player is offered each; they run on below 0.
    float TimeToHint = 60;
    float TimeToSkip = 120;
    float TimeToSkipPopup = 180;
    float HiddenBlockerTime = 12; ///< seconds for which hidden tiles stay shown
    bool AllowRandomMirroring = true;
    float MinCameraSize = 2.55F; ///< the least half-height of the view
    Ref<Grid> TileGrid;
    Ref<SceneObject> StartPoint; ///< the two robots, each with a `BotFX`
    Ref<SceneObject> EndPoint;

    bool Locked = false;  ///< the board takes no taps
    bool Victory = false; ///< a path was found
    float LevelTime = 0;  ///< real seconds from the level's start to its outro, pauses included
    /// What the timers began at.
    float StartHintTime = 0;
    float StartSkipTime = 0;
    float StartSkipPopupTime = 0;

    /// Gives a tile with a part this run's shape for it, and says whether it has one.
    static bool ShuffleSprite(Tile& tile);

    void QueuePathUpdate() { pathUpdateQueued = true; }
    bool IsPathUpdateQueued() const { return pathUpdateQueued; }
    /// The level is won or skipped. Nothing can change how it ends any more.
    bool IsTransitioning() const { return beginOutro; }

    void lockInput() { Locked = true; }
    void unlockInput() { Locked = false; }
    void lockAndUnlockIn(float seconds);

    /// Clears the board away and then ends the level. Only the first call counts.
    void DoLevelOutro();
    void EndLevel();
    /// Plays the level again, without ending it.
    void BeginRestartLevel();
    void RestartLevel();

    /// These two are for laying a level out.
    void AlignLevel();
    void RandomizeTileRotations();

    void ChangeLanguage();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Reveal();
    void UpdatePath();
    void Win(const std::vector<GridPoint>& path);
    int SuccessValue() const;

    bool pathUpdateQueued = false;
    bool beginOutro = false;
    bool outroPlayed = false;
};

} // namespace zelmo
