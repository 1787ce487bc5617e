#pragma once

#include "core/input/Controller.h"
#include "defence/creeps/track/SpatialQueryManager.h"

namespace zelmo {

class Character;

/// Decides, once a frame, which state a character should be in. It rests in the state of its last decision,
/// and asks the character only when that changes.
class AIController : public Controller {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Advance{"advance"};
        static constexpr StateName Engaged{"engaged"};
    };

    Ref<Character> character; ///< the one on its own object when not set
    bool AIEnabled = false;   ///< switched by the character's states

    virtual bool Possess(Character* victim);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual void AIUpdate() {}
    /// Passes what blocks the character's team and size.
    virtual Filter GetAttackFilter() const;
    /// Passes what the character should wait at; nothing, unless a subclass says so.
    virtual std::optional<Filter> GetIdleFilter() const { return std::nullopt; }
    virtual const char* MissingManagerError() const { return "No SpatialQueryManager object found"; }

    /// Adds a state that, when it begins, sends the character to `characterState`.
    void AddDecision(StateName name, StateName characterState);
    /// Goes to "idle", so that the next decision reaches the character even if it is the same as the last.
    void ForceDecision() { GotoState(States::Idle); }
    /// The objects on the character's track between the two alphas.
    std::vector<SpatialQueryResult::Entry> Query(float startAlpha, float endAlpha,
                                                 const Filter& filter) const;
    bool ShouldIdle(float startAlpha, float endAlpha) const;
    float MinEdge() const;
    float MaxEdge() const;

    Filter attackFilter;

private:
    Ref<SpatialQueryManager> spatialQueryManager;
    std::optional<Filter> idleFilter;
};

} // namespace zelmo
