#pragma once

#include "defence/creeps/spawners/Spawner.h"

namespace zelmo {

class ProgressBar;

/// Releases the same wave of creeps at each of its start times, at most one creep a frame.
class Spawner_Waves final : public Spawner {
public:
    struct WaveSegment {
        int typeIndex = 0;
        float timeOffset = 0;  ///< seconds after the wave's start
        float alphaOffset = 0; ///< from the spawner's initial alpha
    };

    std::vector<Template> typesInWave;
    /// By type: its lane is drawn from the first up to but not including the second.
    std::vector<int> minLanes;
    std::vector<int> maxLanes;
    std::vector<WaveSegment> waveDefinition;
    std::vector<float> waveStartTimes; ///< seconds of being active

    int GetTotalCreepsToSpawn() const override { return static_cast<int>(spawnList.size()); }
    /// What all its creeps are worth.
    int GetTotalScoreValue() const { return totalScore; }

private:
    struct SpawnData {
        int typeIndex;
        float spawnTime;
        float alpha;
    };

    void OnCreate() override;
    void OnStart() override;
    void ActiveUpdate() override;

    bool IsType(int index) const { return index >= 0 && index < std::ssize(typesInWave); }
    void Release(const SpawnData& entry);
    void handleSpawnedCharacterDeath();

    Ref<ProgressBar> progressBar;
    std::vector<SpawnData> spawnList;
    std::size_t nextSpawnIndex = 0;
    double activeTime = 0;
    int totalScore = 0;
};

} // namespace zelmo
