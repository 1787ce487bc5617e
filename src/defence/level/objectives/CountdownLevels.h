#pragma once

#include "defence/level/LevelController.h"

namespace zelmo {

class Building_LeakyBucket;
class Character_FlowerPlantoid;
class Character_PalmPlantoid;
class LearnFillTarget;

/// A level that is lost when its time runs out. By itself it cannot be won.
class LevelController_Countdown : public LevelController {
public:
    float levelDuration = 10; ///< seconds of play
    bool bShowProgressBar = false;
    /// With the seconds left.
    Event<float> OnTimerUpdate;

    void OnCreate() override;
    void OnStart() override;

protected:
    LogList GetObjectiveTypeInfo() override { return DescribeObjective("HighScore"); }

private:
    void GameplayUpdate() override;
    void ShowTimeLeft();

    float countdown = 0;
};

/// Won when every flower has bloomed.
class LevelController_Flowers final : public LevelController_Countdown {
public:
    std::vector<Ref<Character_FlowerPlantoid>> flowers;

private:
    void OnStart() override;
    void HandleBloom(std::size_t index);

    /// By flower, because one that has run to safety is no longer there to ask.
    std::vector<bool> bloomed;
};

/// Won when every bucket is full.
class LevelController_LeakyBucket final : public LevelController_Countdown {
public:
    std::vector<Ref<Building_LeakyBucket>> buckets;

private:
    void OnStart() override;
    LogList GetObjectiveTypeInfo() override;
    void CheckBuckets();
};

/// Won when every target has been hit with a balloon that was full enough.
class LevelController_LearnFill final : public LevelController_Countdown {
public:
    std::vector<Ref<LearnFillTarget>> targets;

private:
    void OnStart() override;
    LogList GetObjectiveTypeInfo() override { return DescribeObjective("LearnFillTarget"); }
    void CheckTargets();
};

/// Won when every palm is fully grown.
class LevelController_PalmPlantoid final : public LevelController_Countdown {
public:
    std::vector<Ref<Character_PalmPlantoid>> plantoids;

private:
    void OnStart() override;
    LogList GetObjectiveTypeInfo() override { return DescribeObjective("PalmPlantoid"); }
    void CheckPalms();
};

} // namespace zelmo
