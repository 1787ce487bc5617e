/*
 * Expands the wave definition into one list of spawns sorted by time, then works through it while
 * the spawner is active. The list is built in OnCreate, so the total is known when a controller
 * asks for it at its start. Each death of a released creep moves the level's progress bar on by
 * one.
 */
#include "defence/creeps/spawners/Spawner_Waves.h"

#include "core/widgets/ProgressBar.h"
#include "defence/level/Pauser.h"
#include "defence/level/objectives/LevelController_Defense.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace zelmo {

namespace {

// Lets the lane lists be shorter than the list of types. The index must not be negative, as only
// the upper end is checked.
int EntryOr(const std::vector<int>& list, int index, int otherwise)
{
    return index < std::ssize(list) ? list[index] : otherwise;
}

int PointValueOf(const Template& type)
{
    const auto* character = type.Get<Character>();
    return character ? character->pointValue : 0;
}

} // namespace

void Spawner_Waves::OnCreate()
{
    Spawner::OnCreate();
    if (!Get<Pauser>())
        Object().Add<Pauser>();

    for (const float startTime : waveStartTimes) {
        for (const auto& [typeIndex, timeOffset, alphaOffset] : waveDefinition) {
            spawnList.push_back(
                {typeIndex, startTime + timeOffset, alphaOffset + spawnAttributes.initialAlphaValue});
            if (IsType(typeIndex))
                totalScore += PointValueOf(typesInWave[typeIndex]);
        }
    }
    // Waves may overlap: start times 0 and 10 with offsets 0 and 12 give 0, 12, 10, 22, which must
    // become 0, 10, 12, 22 because ActiveUpdate only looks at the next entry. Entries with equal
    // times keep their order of definition.
    std::ranges::stable_sort(spawnList, {}, &SpawnData::spawnTime);
}

void Spawner_Waves::OnStart()
{
    if (auto* level = Scene::Find<LevelController_Defense>("LevelController"))
        progressBar = level->GetProgressBar();
    else
        Log::Warning("Spawner Waves could not find level controller defense");
}

void Spawner_Waves::ActiveUpdate()
{
    activeTime += Time::Delta();
    // Creeps that are due together come out on successive frames. None is skipped, because the
    // index moves by one per release.
    if (nextSpawnIndex < spawnList.size() && activeTime >= spawnList[nextSpawnIndex].spawnTime)
        Release(spawnList[nextSpawnIndex++]);
    // An empty list finishes on the first active update. Otherwise this happens in the frame of
    // the last release, while creeps may still be alive.
    if (nextSpawnIndex == spawnList.size())
        GotoState(States::Finished);
}

void Spawner_Waves::Release(const SpawnData& entry)
{
    int type = entry.typeIndex;
    if (!IsType(type)) {
        Log::Info("{} : is an invalid type index, forcing to 0!", type);
        type = 0;
    }
    // Even type 0 does not exist in an empty list, so the entry is used up without a creep.
    if (typesInWave.empty())
        return;
    const int lane = Random::Integer(EntryOr(minLanes, type, 0), EntryOr(maxLanes, type, RandomLaneLimit));
    if (Character* creep = SpawnCreep(typesInWave[type], entry.alpha, lane))
        creep->OnDeath.Add(*this, &Spawner_Waves::handleSpawnedCharacterDeath);
}

void Spawner_Waves::handleSpawnedCharacterDeath()
{
    if (progressBar)
        progressBar->SetCurrentValue(progressBar->CurrentValue() + 1);
}

} // namespace zelmo
