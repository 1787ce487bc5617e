/*
 * Builds a restaurant game's messages from the game time alone, without the level's values that
 * other messages take in their constructors. Each constructor passes its type name and the time to
 * a base class, apart from the level end message, whose base receives only the time. Messages with
 * details of their own then add them with Set.
 */
#pragma once

/// Tepanyo's messages, apart from those about a customer. Each needs `addLevelParams` before it is queued.

#include "telemetry/messages/GameEvents.h"

namespace zelmo {

struct LevelEvent_StartLevel final : LevelEvent {
    explicit LevelEvent_StartLevel(float gameTime) : LevelEvent("LevelEvent_StartLevel", gameTime) {}
};

struct LevelEvent_LevelEnd_TY final : LevelEvent_LevelEnd {
    // Groups the eight results so that the caller fills them in by name. As separate arguments,
    // neighbours of the same type, such as the two click counts, could be swapped unnoticed. A
    // number left out is sent as 0, and the outcome as an empty text.
    struct Results {
        float gamePoints = 0;
        float totalTips = 0;
        int correctCustomersServed = 0;
        int totalCustomersServed = 0;
        std::string levelOutcome;
        int totalClicks = 0;
        int totalMisclicks = 0;
        // A table inside the message, which becomes a nested JSON object; with nothing set it is
        // written as {}.
        LogTable emotionStats;
    };

    // The results are const, so the caller's copy, its table included, stays usable afterwards.
    LevelEvent_LevelEnd_TY(float gameTime, const Results& results) : LevelEvent_LevelEnd(gameTime)
    {
        Set("gamePoints", results.gamePoints);
        Set("totalTips", results.totalTips);
        Set("correctCustomersServed", results.correctCustomersServed);
        Set("totalCustomersServed", results.totalCustomersServed);
        Set("levelOutcome", results.levelOutcome);
        Set("totalClicks", results.totalClicks);
        Set("totalMisclicks", results.totalMisclicks);
        Set("emotionStats", results.emotionStats);
    }
};

// The step is free text here: no list of valid steps is checked, so a misspelt one is sent as it
// is.
struct LevelEvent_TutorialInteraction final : LevelEvent {
    LevelEvent_TutorialInteraction(float gameTime, std::string_view tutorialStep)
        : LevelEvent("LevelEvent_TutorialInteraction", gameTime)
    {
        Set("tutorialStep", tutorialStep);
    }
};

struct LevelEvent_ConfusionPopup final : LevelEvent {
    LevelEvent_ConfusionPopup(float gameTime, std::string_view confusionType)
        : LevelEvent("LevelEvent_ConfusionPopup", gameTime)
    {
        Set("confusionType", confusionType);
    }
};

struct LevelEvent_EmotionChosen final : LevelEvent {
    LevelEvent_EmotionChosen(float gameTime, std::string_view chosenEmotion)
        : LevelEvent("LevelEvent_EmotionChosen", gameTime)
    {
        Set("chosenEmotion", chosenEmotion);
    }
};

// The dish id is what ties this message to the later ones about the same dish, so callers must
// pass the same id each time. The emotion is given only here and not repeated at the end.
struct LevelEvent_MakeDishBegin final : LevelEvent {
    LevelEvent_MakeDishBegin(float gameTime, int dishID, std::string_view dishEmotion)
        : LevelEvent("LevelEvent_MakeDishBegin", gameTime)
    {
        Set("dishID", dishID);
        Set("dishEmotion", dishEmotion);
    }
};

struct LevelEvent_MakeDishEnd final : LevelEvent {
    LevelEvent_MakeDishEnd(float gameTime, int dishID) : LevelEvent("LevelEvent_MakeDishEnd", gameTime)
    {
        Set("dishID", dishID);
    }
};

// A full and an empty dish have the same key, so only the type name tells which was picked up.
struct LevelEvent_PickedUpFullDish final : LevelEvent {
    LevelEvent_PickedUpFullDish(float gameTime, int dishID)
        : LevelEvent("LevelEvent_PickedUpFullDish", gameTime)
    {
        Set("dishID", dishID);
    }
};

struct LevelEvent_PickedUpEmptyDish final : LevelEvent {
    LevelEvent_PickedUpEmptyDish(float gameTime, int dishID)
        : LevelEvent("LevelEvent_PickedUpEmptyDish", gameTime)
    {
        Set("dishID", dishID);
    }
};

// Takes no dish id, so the message does not say which dish was touched.
struct LevelEvent_DishTouched final : LevelEvent {
    explicit LevelEvent_DishTouched(float gameTime) : LevelEvent("LevelEvent_DishTouched", gameTime) {}
};

struct LevelEvent_SinkTouched final : LevelEvent {
    explicit LevelEvent_SinkTouched(float gameTime) : LevelEvent("LevelEvent_SinkTouched", gameTime) {}
};

/// The table maps "0", "1" and so on to the ids of the dishes, in washing order.
struct LevelEvent_WashedDishes final : LevelEvent {
    // Washing dish 12 and then dish 7 gives {"0":12, "1":7}. Setting a key that is already in a
    // table replaces its value, so the caller must number each dish separately or lose one.
    LevelEvent_WashedDishes(float gameTime, LogTable dishesWashed)
        : LevelEvent("LevelEvent_WashedDishes", gameTime)
    {
        Set("dishesWashed", std::move(dishesWashed));
    }
};

struct GameEvent_Touch final : GameEvent {
    // The position is sent as text in tenths: (100.25, 7) becomes "(100.3, 7.0)".
    GameEvent_Touch(float gameTime, Vec2 touchPosition) : GameEvent("GameEvent_Touch", gameTime)
    {
        Set("touchPosition", touchPosition);
    }
};

// This message and the two after it carry no key of their own. Their constructors are explicit, so
// that a bare float is not taken for a message.
struct GameEvent_DisplayedRedX final : GameEvent {
    explicit GameEvent_DisplayedRedX(float gameTime) : GameEvent("GameEvent_DisplayedRedX", gameTime) {}
};

struct GameEvent_LevelEndScreenTouched final : GameEvent {
    explicit GameEvent_LevelEndScreenTouched(float gameTime)
        : GameEvent("GameEvent_LevelEndScreenTouched", gameTime)
    {
    }
};

struct GameEvent_ClickRegions final : GameEvent {
    explicit GameEvent_ClickRegions(float gameTime) : GameEvent("GameEvent_ClickRegions", gameTime) {}
};

} // namespace zelmo
