#pragma once

#include "core/state/StateMachineObject.h"
#include "defence/creeps/track/SpatialQueryManager.h"

namespace zelmo {

class Track;

/// Advances a track object along its track, at the object's speed and in its direction.
class TrackMover : public StateMachineObject {
public:
    /// Only `Forward` moves.
    enum class MoveCommand { Forward, Backward, HoldGround };

    /// Drives that object from now on.
    void Initialize(TrackObject& toDrive);
    void Enable(bool toEnable) { bEnabled = toEnable; }

    void Move(MoveCommand command) { desiredMove = command; }
    void MoveForward() { Move(MoveCommand::Forward); }
    void MoveBackward() { Move(MoveCommand::Backward); }
    void HoldGround() { Move(MoveCommand::HoldGround); }

    bool GetFriendlyBlockedForward() const { return friendly_blocked_forward; }
    static int GetTrackDirection(bool bAscending) { return bAscending ? 1 : -1; }

protected:
    void Advance();

    Ref<TrackObject> trackObject;
    Ref<SpatialQueryManager> spatialQueryManager;
    bool bEnabled = false;
    bool friendly_blocked_forward = false;
    bool enemy_blocked_forward = false;

private:
    MoveCommand desiredMove = MoveCommand::Forward;
};

/// The mover of the characters. Nothing blocks it: their AI decides where they stop.
class MovementController final : public TrackMover {
    void OnUpdate() override;
};

/// A mover that stops by itself: at any object of another team that overlaps the driven one, and behind a
/// team mate of the same size. It does not heed a pause.
class PhysicsController_Track final : public TrackMover {
public:
    struct SpawnAttributes {
        Ref<SceneObject> trackDataObject;
        float initialAlphaValue = 0;
        bool bAscending = false;
    };

    /// The mover's own place on a track, apart from that of the object that it drives.
    struct TrackAttributes {
        Ref<Track> track;
        float speed = 1;
        float trackZOffset = 0;
        SpawnAttributes spawnAttributes;

        void InitTrack();
    };

    bool doEnforceCollision = true;
    TrackAttributes trackAttributes;

    Vec3 TrackPosition() const { return trackPosition; }
    void SetTrackPosition(Vec3 position);
    float GetTrackAlpha() const;

    void CheckForBlocking();

private:
    void OnUpdate() override;

    Vec3 trackPosition{0};
};

} // namespace zelmo
