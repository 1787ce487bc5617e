/*
 * Decides which maze scenes are played, in what order, and when the game is over. The sequence is
 * held for the run: Reinitialize builds it from the level numbers in GameInfo, and GetLevelList
 * falls back to the default one if it is still empty. A level is identified by its scene name, and
 * its position in the sequence gives both the next scene and the section it belongs to.
 * LevelListSize and LevelCount in GameInfo are shared state that has to be kept in step with the
 * sequence.
 */
#include "maze/LevelController_PX.h"

#include "core/services/GameCompletion.h"
#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/SceneLoader.h"
#include "server/UserAuthenticator.h"
#include "telemetry/Logger.h"

#include <fmt/format.h>

namespace zelmo {
namespace {

// The index is the number used in GameInfo::LevelList, so moving an entry changes which scene a
// given list plays. Several numbers share one scene.
constexpr std::string_view ScenesByNumber[] = {
    "Level_Intro_HowTo",               // 0
    "Level_Simple_UFO_A",              // 1
    "Level_SimpleSquare_A",            // 2
    "Level_Intro_HowTo",               // 3
    "Level_SoClose_A",                 // 4
    "Level_SetShift_Normal_Square_A",  // 5
    "Level_SetShift_Trick_Block_A",    // 6
    "Level_SetShift_Trick_Square_A",   // 7
    "Level_SoClose_B",                 // 8
    "Level_Intro_AllElbows",           // 9
    "Level_Intro_BasicMemory",         // 10
    "Level_Intro_Twist",               // 11
    "Level_Linked_Brick_A",            // 12
    "Level_Linked_Bullet_A",           // 13
    "Level_Linked_Difficult_A",        // 14
    "Level_Memory_PureMemory",         // 15
    "Level_Linked_HowTo",              // 16
    "Level_Linked_Ramifications_A",    // 17
    "Level_Linked_Two_Step_A",         // 18
    "Level_SimpleSquare_B",            // 19
    "Level_SetShift_Normal_Blocked_A", // 20
    "Level_Memory_InnerWorld_B",       // 21
    "Level_Memory_Intuition",          // 22
    "Level_Memory_Overkill_A",         // 23
    "Level_Memory_Overkill_B",         // 24
    "Level_Memory_FourByFour",         // 25
    "Level_Memory_InnerWorld_A",       // 26
    "Level_Memory_FiveByFive",         // 27
    "Level_Memory_Winding_A",          // 28
    "Level_Simple_UFO_B",              // 29
    "Level_Memory_FourByFive",         // 30
    "Level_Timed_Three_A",             // 31
    "Level_Timed_Eight_A",             // 32
    "Level_Timed_Intuition_A",         // 33
    "Level_Timed_TwoPairs_A",          // 34
    "Level_Linked_FourSquare_A",       // 35
    "Level_Memory_FiveBySix",          // 36
    "Level_Timed_Blanket_Nine",        // 37
    "Level_Memory_Grid",               // 38
    "Level_Timed_Intro",               // 39
    "Level_Intro_HowTo",               // 40
    "Level_Timed_Nine_A",              // 41
    "Level_Intro_HowTo",               // 42
    "Level_Timed_Twelve_A",            // 43
    "Level_Intro_HowTo",               // 44
    "Level_Intro_HowTo",               // 45
    "Level_Intro_HowTo",               // 46
    "Level_Intro_HowTo",               // 47
    "Level_Intro_HowTo",               // 48
    "Level_Intro_HowTo",               // 49
    "Level_Intro_HowTo",               // 50
};

// Played when no usable list has been given. Each scene appears once, as PositionOf needs.
constexpr std::string_view DefaultSequence[] = {
    "Level_Intro_HowTo",
    "Level_Intro_AllElbows",
    "Level_Intro_Twist",
    "Level_SetShift_Normal_Square_A",
    "Level_Intro_BasicMemory",
    "Level_Memory_Intuition",
    "Level_Memory_Overkill_A",
    "Level_Memory_InnerWorld_B",
    "Level_Timed_Intro",
    "Level_Timed_Nine_A",
    "Level_SetShift_Trick_Square_A",
    "Level_Timed_Blanket_Nine",
    "Level_Memory_FiveByFive",
    "Level_Timed_Twelve_A",
    "Level_Linked_HowTo",
    "Level_Linked_Brick_A",
    "Level_Linked_Two_Step_A",
    "Level_SetShift_Trick_Block_A",
    "Level_Linked_Bullet_A",
    "Level_Linked_Ramifications_A",
    "Level_Linked_Difficult_A",
};

/// Empty until it is first asked for.
PerRun<std::vector<std::string>> levels;

void UseSequence(std::vector<std::string> scenes)
{
    *levels = std::move(scenes);
    // GoToNextLevel compares its count with this size, so both are replaced together.
    Lookup<GameInfo>()->LevelListSize = static_cast<int>(levels->size());
    Log::Info("levellistsize: {}, level list: {}", levels->size(), fmt::join(*levels, ", "));
}

// Goes through GetLevelList, which fills an empty sequence. The length is therefore never 0, and
// TenthsBefore can divide by it.
int SequenceLength()
{
    return static_cast<int>(LevelController_PX::GetLevelList().size());
}

/// -1 for a scene that is not in the sequence.
int PositionOf(std::string_view level)
{
    const auto& sequence = LevelController_PX::GetLevelList();
    const auto found = std::ranges::find(sequence, level);
    return found == sequence.end() ? -1 : static_cast<int>(found - sequence.begin());
}

/// How many tenths of the sequence lie before that position.
int TenthsBefore(int position)
{
    // With 21 levels and ten sections, position 5 gives 5 / 21 * 10 = 2.38, so 2. The position
    // just past the end gives the full number of sections.
    const float share = static_cast<float>(position) / static_cast<float>(SequenceLength());
    return static_cast<int>(std::floor(share * LevelController_PX::NUM_SECTIONS));
}

void FinishGame()
{
    CompleteGameAndReturn(GameInfo::GAME_PX, Lookup<UserAuthenticator>()->UnregisteredSession);
}

} // namespace

std::span<const std::string_view> LevelController_PX::levelLookup()
{
    return ScenesByNumber;
}

const std::vector<std::string>& LevelController_PX::GetLevelList()
{
    if (levels->empty())
        UseSequence({std::begin(DefaultSequence), std::end(DefaultSequence)});
    return *levels;
}

void LevelController_PX::Reinitialize()
{
    const Lookup<GameInfo> gameInfo;
    Log::Info("gameinfo levellist size: {}", gameInfo->LevelList.size());

    std::vector<std::string> scenes;
    for (const int number : gameInfo->LevelList) {
        // A number outside the table is skipped with a warning, and the rest of the list still
        // counts.
        if (number < 0 || number >= std::ssize(ScenesByNumber)) {
            Log::Warning("There is no maze level {}", number);
            continue;
        }
        Log::Info("level lookup: {} is {}", number, ScenesByNumber[number]);
        // Numbers 0 and 3 name the same scene, which is kept once. PositionOf finds the first
        // match, so a repeated scene would send the player back to the level after its first
        // appearance.
        if (std::ranges::count(scenes, ScenesByNumber[number]) == 0)
            scenes.emplace_back(ScenesByNumber[number]);
    }
    // Without a single usable number, the current sequence and the level count stay as they are.
    if (scenes.empty())
        return;

    // Read before the list is moved away below.
    gameInfo->FirstLevelScene = scenes.front();
    gameInfo->LevelCount = 0;
    UseSequence(std::move(scenes));
}

void LevelController_PX::GoToNextLevel(std::string_view finishedLevel)
{
    // A scene outside the sequence has position -1, so the next one is the first of the sequence.
    const int next = PositionOf(finishedLevel) + 1;
    // This closes the open batch too.
    Lookup<Logger>()->RetryFailedBatches();

    const Lookup<GameInfo> gameInfo;
    ++gameInfo->LevelCount;
    // Either limit ends the game: the end of the sequence, or as many finished levels as it has
    // entries. With three levels played from the start, the counts 1 and 2 load another scene and
    // 3 finishes. The count also ends a run that began outside the sequence.
    if (next < SequenceLength() && gameInfo->LevelCount < gameInfo->LevelListSize)
        SceneLoader::Load(GetLevelList()[next]);
    else
        FinishGame();
}

bool LevelController_PX::IsSectionCompleted(std::string_view level)
{
    const int position = PositionOf(level);
    if (position < 0)
        return false;
    // A section ends where the next position falls into another one. With 21 levels and ten
    // sections, positions 0 to 2 give 0 and position 3 gives 1, so the level at position 2
    // completes the first section. In a sequence shorter than the number of sections, each level
    // completes one.
    return TenthsBefore(position) != TenthsBefore(position + 1) || position + 1 == SequenceLength();
}

int LevelController_PX::GetSection(std::string_view level)
{
    const int position = PositionOf(level);
    // Sections count from 1. A short sequence has one per level: four levels are 1, 2, 3 and 4,
    // where tenths would give 1, 3, 6 and 8. An unknown scene gives 0 either way, since
    // TenthsBefore rounds down and turns a small negative share into -1.
    return (SequenceLength() < NUM_SECTIONS ? position : TenthsBefore(position)) + 1;
}

int LevelController_PX::GetTotalSections()
{
    // Matches the highest number that GetSection gives for a level in the sequence.
    return std::min(SequenceLength(), NUM_SECTIONS);
}

} // namespace zelmo
