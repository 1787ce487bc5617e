#pragma once

#include "core/state/PauseListener.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace zelmo {

class Balloon;
class Body;
class DropletCache;
class LevelValuesSource;
class Logger;
class MeshRenderer;
class WaterAbsorber;

/// The component on a collider's object, or else on that object's parent, or null.
template <class T>
T* GetOnObjectOrParent(const SceneObject& object)
{
    T* own = object.Get<T>();
    return own || !object.Parent() ? own : object.Parent()->Get<T>();
}

/// Takes the first entry for that target out of the list, if there is one.
template <class T>
void EraseOne(std::vector<Ref<T>>& list, const T* target)
{
    if (const auto entry = std::ranges::find(list, target, &Ref<T>::Get); entry != list.end())
        list.erase(entry);
}

/// One small body of water. It gathers with others into pools, is taken in by absorbers and evaporates when
/// it has lain still for long enough. A pool is a head and its members, which pass through their head.
///
/// Its object needs a `Body`, a solid collider and a child "Visual" with a `MeshRenderer`. A child "Trigger"
/// lets it pool.
class Droplet : public Component, public PauseListener {
public:
    float stationaryMaxThreshold = 100; ///< squared speed
    float slowMaxThreshold = 200;       ///< squared speed
    /// How much longer than wide it is drawn when it is slow, fast and lying still.
    float slowMultiplier = 1.1F;
    float fastMultiplier = 1.2F;
    float puddleMultiplier = 1;
    float visualSize = 1; ///< half the width of its picture
    Template absorbEffect;
    float stationaryEvaporateTime = -1; ///< seconds for a lone droplet; negative for never
    float pooledEvaporationModifier = 1;
    float isometricDepth = 0; ///< how far a pool's members are drawn apart
    int maxNumPooled = 2;
    float slowDuration = 0.33F;   ///< seconds for which an absorber is slowed
    float slowAmount = 0.6F;      ///< its speed factor meanwhile
    float absorbCooldown = 0.33F; ///< seconds
    int numAbsorbs = 2;           ///< the last one uses it up
    float destroyDelay = 0;       ///< seconds of shrinking after that
    bool reflectOnAbsorb = true;

    Ref<DropletCache> Cache; ///< without one it is destroyed when it is used up

    /// It keeps its number through every reuse.
    int DropletID() const { return dropletID; }
    /// -1 for water that comes from no balloon.
    int BalloonID() const { return balloonID; }
    void SetBalloonID(int id) { balloonID = id; }
    /// Known only during an area-damage stage.
    virtual Balloon* SourceBalloon() const { return nullptr; }
    bool isStationary() const;

    bool canAbsorb() const { return canAbsorbFlag; }
    void NotifyAbsorbed(WaterAbsorber& absorber);
    /// Readies it for a new life.
    virtual void ResetDroplet() { canAbsorbFlag = true; }

    int NumPooled() const { return static_cast<int>(pooled.size()); }
    bool IsInPool() const { return poolingDroplet || !pooled.empty(); }
    /// The size of its pool, the head included.
    int PoolCount() const { return (poolingDroplet ? poolingDroplet->NumPooled() : NumPooled()) + 1; }
    /// Makes that droplet a member of this one's pool.
    void pool(Droplet& droplet);
    /// Leaves the pool of which it is a member.
    void unpool();
    /// Where its place in the pool has it drawn.
    Vec3 GetOffsetPosition() const;

    void OnPause() override { paused = true; }
    void OnResume() override { paused = false; }

protected:
    void OnTriggerEnter(Collider& other) override;

    virtual void resetForCaching();
    /// Offers it again to the absorbers that it lies in.
    void checkTriggeringAbsorbers();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ResetDroplet(); }
    void OnUpdate() override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override { LetGo(); }

    Routine BeFresh();
    Routine countdownAbsorb();
    Routine handleLastAbsorb();
    void ReflectOff(const SceneObject& absorber);
    void Slow(SceneObject& absorber) const;
    void Evaporate();
    void removeDroplet();
    /// Leaves its pool, releases its own members and tells the absorbers around it.
    void LetGo();

    void updatePooling(Droplet& other);
    static bool preventPoolTrade(const Droplet* current, const Droplet& candidate);
    void HandOverMembers();
    void updateVisualOffset();
    void updateDropletVisualMesh(float width, float height);
    void ShapeVisual();

    static inline PerRun<int> nextDropletID{-1};

    int dropletID = 0;
    int balloonID = -1;
    float stationaryTime = 0;
    int numAbsorbsUsed = 0;
    bool canAbsorbFlag = true;
    bool paused = false;
    float stretch = 1;

    Ref<Droplet> poolingDroplet; ///< its head
    std::vector<Ref<Droplet>> pooled;
    std::vector<Ref<WaterAbsorber>> triggeringAbsorbers; ///< once for each pair of overlapping colliders
    Tween visualOffsetTweener;

    Ref<Body> body;
    Ref<Collider> solidCollider;
    Ref<Collider> triggerCollider;
    Ref<MeshRenderer> visual;
    Ref<LevelValuesSource> levelController;
    Ref<Logger> logger;
};

/// A droplet that at first also hurts the fire creatures it touches, each once for a whole balloon.
class Droplet_AOEStage final : public Droplet {
public:
    float AOEDamage = 1;  ///< set by the sprayer
    float AOETime = 0.3F; ///< seconds

    bool isInAOEStage() const { return inAOEStage; }
    Balloon* SourceBalloon() const override { return sourceBalloon; }
    void SetSourceBalloon(Balloon* balloon);
    void ResetDroplet() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void resetForCaching() override;

    Routine delayLeaveAOEStage();

    bool inAOEStage = true;
    Ref<Balloon> sourceBalloon;
};

} // namespace zelmo
