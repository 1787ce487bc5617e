/*
 * Defines the keys of the sound effects, the manager that serves them and a component that starts
 * the menu music. The manager gives its base both its own type and the key type, and fills the
 * table by overriding BuildTable. Code elsewhere names a sound by its key and leaves the asset
 * path to that table.
 */
#pragma once

#include "core/sound/SoundManager.h"

namespace zelmo {

// The values are implicit and count up from NONE at 0, so an enumerator inserted in the middle
// shifts the number of those after it.
enum class DefenceSound {
    // Means no sound, as in the default entry sound of a damage state.
    NONE,
    VID_Hose,
    UI_ClickLarge,
    UI_ClickMedium,
    UI_ClickSmall,
    UI_ChalkboardSlide,
    UI_Popup,
    UI_ChalkWaterFill,
    UI_ProfessorSpeak,
    UI_Firework,
    UI_Sparkle,
    UI_ScoreTickUp,
    UI_StarAppear1,
    UI_StarAppear2,
    UI_StarAppear3,
    UI_EarnHat,
    CON_Flick,
    CON_Fill,
    CON_Reload,
    CON_Discard,
    CON_Explode,
    CON_Damage,
    BAL_Grow2,
    BAL_Grow3,
    BAL_Grow4,
    BAL_Grow5,
    BAL_OverfillWarning,
    BAL_Burst1,
    BAL_Burst2,
    BAL_Burst3,
    BAL_Burst4,
    BAL_Burst5,
    BAL_BurstOverfill,
    WAT_Sizzle,
    WAT_Absorb_L,
    WAT_Absorb_P,
    WAT_Splash,
    CAN_Damage,
    CAN_FizzUpFirst,
    CAN_FizzUp,
    CC_Spawn,
    CC_WalkBreakout,
    CC_Attack,
    CC_HitReact,
    CC_Dying,
    CC_NovaCharge,
    CC_NovaRelease,
    CS_Spawn,
    CS_Attack,
    CS_HitReact,
    CS_Dying,
    CI_Spawn,
    CI_Attack,
    CI_HitReact,
    CI_Dying,
    LI_Cheer,
    LI_Attack,
    LI_HitReact,
    LI_Dying,
    TF_RunAway,
    TF_Dance,
    TF_Ignite,
    TF_BurningLoop,
    TF_Extinguish,
    TF_Dying,
    TF_Cheer,
    UI_LevelFail,
    // This key and the next have no row in BuildTable.
    BG_MUSIC,
    BG_BREAKOUT,
    BUTTON_START_GAME,
    BUTTON_MUTE,
    BUTTON_NEXT_LEVEL,
    LEVEL_SUCCESS,
    SCORE_COUNT_UP,
    GAME_SUCCESS,
    BUTTON_END_GAME,
    CONTRAPTION_PUMP,
    CONTRAPTION_RELOAD,
    CONTRAPTION_INTRO,
    CONTRAPTION_IDLE,
    CONTRPAION_OUTTRO,
    BALLOON_FILL,
    BALLOON_GROW,
    BALLOON_GROW2,
    BALLOON_GROW3,
    BALLOON_GROW4,
    BALLOON_GROW5,
    BALLOON_THROW,
    BALLOON_BURST,
    BUILDING_ABSORB,
    FRIENDLY_ABSORB,
};

/// Drenchford's effects, and its level and menu music.
class SoundManager_DF final : public SoundManager<SoundManager_DF, DefenceSound> {
public:
    static constexpr auto ObjectName = "SoundManager_DF";

    static Template MakeTemplate();
    /// `Reset` on the manager, if there is one.
    static void Silence(bool musicToo);

private:
    void BuildTable() override;
};

/// Starts the menu music when its scene opens.
class MenuMusicManager final : public Component {
    // The work is in a coroutine because it has to wait a frame, which OnStart itself cannot do.
    void OnStart() override { Start(StartMusic()); }
    Routine StartMusic();
};

} // namespace zelmo
