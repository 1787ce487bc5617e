#pragma once

#include "engine/scene/Scene.h"

namespace zelmo {

class Balloon;
class Character;
class LevelController;

/// A level's optional goal. It is judged at victory, and earns points and the hat. Its texts are text keys.
class Subobjective : public Component {
public:
    static constexpr auto ObjectName = "Subobjective";

    std::string title = "SubObjective Title";
    std::string description = "Subobjective Description Goes Here";
    int scoreAwarded = 1;

    static Subobjective* Find() { return Scene::Find<Subobjective>(ObjectName); }

    /// The goal in the player's language.
    virtual std::string GetDescription() const;

protected:
    void OnStart() override;
    virtual bool IsMet() const = 0;

    /// The description, a number and a second text, with blanks between them.
    std::string DescribeWith(const std::string& number, const std::string& descriptionTwo) const;

    Ref<LevelController> levelController;

private:
    void handleVictory();
};

/// Base of the goals that watch the balloons which are thrown.
class Subobjective_Launches : public Subobjective {
public:
    std::string contraptionName = "LiquidContraption";

protected:
    void OnStart() override;
    virtual void HandleLaunch(Balloon& /*balloon*/) { ++thrownBalloonCount; }

    int thrownBalloonCount = 0;
};

/// Reports whatever enters its collider.
class SubobjectiveTriggerZone final : public Component {
public:
    /// With its own collider and the other.
    Event<Collider&, Collider&> NotifyTrigger;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Throw a share of the balloons through a zone.
class Subobjective_BalloonPassthrough final : public Subobjective_Launches {
public:
    Ref<SubobjectiveTriggerZone> triggerZone;
    float requiredPassthroughPerc = 1; ///< a fraction

    std::string GetDescription() const override;

private:
    void OnStart() override;
    bool IsMet() const override;

    int triggerCount = 0;
};

/// Hit a character with every balloon.
class Subobjective_BalloonStrikes final : public Subobjective_Launches {
    void HandleLaunch(Balloon& balloon) override;
    bool IsMet() const override { return !missed; }

    bool missed = false;
};

/// Throw no more than so many balloons.
class Subobjective_BalloonsThrown final : public Subobjective_Launches {
public:
    int maxBalloons = 3;

    std::string GetDescription() const override;

private:
    bool IsMet() const override { return thrownBalloonCount <= maxBalloons; }
};

/// Put out creeps with standing water.
class Subobjective_DeathByWaterPool final : public Subobjective {
public:
    int killsRequired = 1;
    std::string descriptionTwo;

    std::string GetDescription() const override
    {
        return DescribeWith(std::to_string(killsRequired), descriptionTwo);
    }

private:
    void OnStart() override;
    void HandleDeath(Character& killed, SceneObject* killer);
    bool IsMet() const override { return numKilledByPool >= killsRequired; }

    int numKilledByPool = 0;
};

/// Lose no flower.
class Subobjective_Flowers final : public Subobjective {
    void OnCreate() override;
    void HandleCreation(Character& character);
    bool IsMet() const override;

    int flowerCount = 0;
    int flowersGrown = 0;
};

/// Win in time.
class Subobjective_Time final : public Subobjective {
public:
    float targetTime = 10; ///< seconds of play
    std::string descriptionTwo;

    std::string GetDescription() const override;

private:
    bool IsMet() const override;
};

/// Keep a track object from all harm.
class Subobjective_Untouchable final : public Subobjective {
public:
    std::string targetName = "LiquidContraption";

private:
    void OnStart() override;
    bool IsMet() const override { return unharmed; }

    bool unharmed = false;
};

} // namespace zelmo
