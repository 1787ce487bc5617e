#pragma once

#include "core/DebugHooks.h"
#include "defence/creeps/objects/Attributes.h"
#include "defence/creeps/objects/LayerObject.h"
#include "defence/level/LevelController.h"
#include "defence/level/SoundManager_DF.h"
#include "engine/tween/Tween.h"
#include "telemetry/messages/LogValue.h"

namespace zelmo {

class BoxCollider;
class Condition;
class Droplet_AOEStage;
class Explosion;
class LocationLogTracker;
class Logger;
class SpatialQueryManager;
class Track;
class TrackObstacleData;

/// A creep, plant or building: it stands in a lane of a track, has health and water, and reports its life to
/// the gameplay log. Its object needs an `Attribute_Character` and a `Segmented_Track_Position`.
/// A subclass that overrides a hook must call this class's.
class TrackObject : public LayerObject {
public:
    /// A kind that can be knocked out, a building or a growing plant, then rests in "destroyed".
    struct States {
        static constexpr StateName Destroyed{"destroyed"};
    };

    using SoundType = SoundManager_DF::SoundType;

    /// Where an object enters the level.
    struct SpawnAttributes {
        Ref<SceneObject> trackDataObject; ///< found by its path when not set
        std::string trackDataObjectPath = "Terrain_L_R";
        float initialAlphaValue = 0;
        bool bAscending = false; ///< walks towards alpha 1
        int lane = 0;

        SceneObject* TrackDataObject();
        /// Takes everything but the held track object.
        void Copy(const SpawnAttributes& toCopy);
    };

    struct TrackAttributes {
        Ref<Track> track;
        float speed = 1; ///< world units a second
        SpawnAttributes spawnAttributes;

        void InitTrack();
    };

    TrackAttributes trackAttributes;
    bool snapToTrack = false;      ///< stands at the x that the scene gave it, whatever its initial alpha
    float positionLogTickTime = 1; ///< seconds
    float shakeDuration = 0.3F;    ///< seconds
    SoundType impactSound = SoundType::NONE;
    SoundType waterAbsorbSound = SoundType::NONE;
    Template scoreLabelTemplate;
    /// Set by the component itself, because every creep asks for it in every frame.
    Ref<TrackObstacleData> obstacleData;

    /// Puts the object on its track. A spawner calls it before the start; otherwise the start calls `Init()`.
    virtual void Init(const SpawnAttributes& spawnData);
    virtual void Init();

    int ObjectID() const { return objectID; }
    Attribute_Character& Attr_character() const { return *attr_character; }
    /// The balloon whose splash hurt it last.
    int DropletAOEBalloonID() const { return dropletAOEBalloonID; }
    /// A list with one table that describes the object to the server.
    virtual LogList GetTypeInfo() const;

    /// Its place on the track line, without the shift of its lane.
    Vec3 TrackPosition() const { return trackPosition; }
    void SetTrackPosition(Vec3 position);
    float GetTrackAlpha() const;
    void SetInitialTrackAlpha(float alpha) { trackAttributes.spawnAttributes.initialAlphaValue = alpha; }
    SceneObject* GetTrackDataObject() { return trackAttributes.spawnAttributes.TrackDataObject(); }
    void SetTrackDataObject(SceneObject* data) { trackAttributes.spawnAttributes.trackDataObject = data; }
    bool GetAscending() const { return trackAttributes.spawnAttributes.bAscending; }
    void SetAscending(bool ascending) { trackAttributes.spawnAttributes.bAscending = ascending; }
    /// Whether that place lies behind it in its walking direction.
    bool isInFrontOf(float alpha) const;
    /// Of its box collider, or else of its sprite.
    Rect GetBounds() const;

    virtual void ProcessHit(SceneObject& attacker, float damage);
    virtual void ProcessExplosion(Explosion& explosion);
    virtual void ProcessDropletAOE(Droplet_AOEStage& droplet);
    virtual void ImpactShake(float duration, Vec3 offset);
    virtual void OnBump(TrackObject& /*bumpedTrackObject*/) {}

    /// Copies the template's first condition onto the object; null when nothing was copied.
    virtual Condition* ApplyCondition(const Template& condition);
    /// Copies each of the template's conditions. The template may be empty.
    void CopyConditions(const Template& conditions);
    virtual void NotifyNewCondition(Condition& /*condition*/) {}

    template <class T>
    T& copyComponent(const T& source)
    {
        return Object().AddCopyOf(source);
    }

    /// Null when the template has no such component.
    template <class T>
    T* copyComponent(const Template& container)
    {
        const T* source = container.Get<T>();
        return source ? &Object().AddCopyOf(*source) : nullptr;
    }

    /// Those of its children too.
    void EnableColliders(bool on);
    /// Adds to the level's score and floats a label. Nothing happens for 0 points or fewer.
    void IncreaseScore(int points, LevelController::ScoreType reason);
    virtual void AppendDebugText(std::string_view text, DebugService::DebugMode mode);

    static bool DifferentTeamCompare(const TrackObject& a, const TrackObject& b);
    static bool SameSizeSameTeamCompare(const TrackObject& a, const TrackObject& b);
    /// Whether b is of another team and bigger than a.
    static bool DifferentTeamAndBiggerCompare(const TrackObject& a, const TrackObject& b);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    virtual void calculatePerspectiveOffset();
    /// Logs the change, and the destruction when the health is below 0.
    virtual void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta);
    virtual void handleWaterChanged(Attribute_Basic& /*sender*/, int /*water*/, int /*deltaWater*/) {}
    virtual void handleWaterAbsorbed(int waterAmount, Droplet& droplet);
    virtual void handleVictory() {}

    /// The type description with the object's team, size and name.
    LogList DescribeAs(std::string_view objectType) const;
    void SendDestroyedMessage();
    /// Makes queries find it, or no longer.
    void JoinQueries();
    void LeaveQueries();
    /// Floats "+ points" from the object, if it has a label template.
    void ShowScoreLabel(int points);
    static void PlaySound(SoundType type);

    Vec3 perspectiveOffset{0};
    Ref<LevelController> levelController;
    Ref<Logger> logger;
    Ref<LocationLogTracker> locLogTracker;
    Ref<SpatialQueryManager> spatialQueryManager;

private:
    friend class SpatialQueryManager;

    void SendCreatedMessage();
    void LogPosition();
    const BoxCollider* BoundsBox() const;
    void SetShakeOffset(Vec3 offset);

    int objectID = -1;
    bool initialized = false;
    Ref<Attribute_Character> attr_character;
    Ref<DebugTextSink> debugLabel;
    mutable Ref<BoxCollider> boundsBox; ///< the last one that `Get` found
    int dropletAOEBalloonID = -1;

    Vec3 trackPosition{0};
    float zOffset = 0;
    /// The alphas of its edges, until it next moves along its track.
    std::optional<float> minEdge;
    std::optional<float> maxEdge;
    Vec3 shakeOffset{0};
    Tween shakeTweener;

    float positionLogCounter = 0;
    Vec3 lastLoggedPosition{1000};
};

} // namespace zelmo
