/*
 * Supplies the game's sound set: a template that builds the manager object, the table that ties
 * effect keys to asset paths, and the delayed start of the menu music. The code here mostly hands
 * data to the shared base class, which keeps the table. Silence and StartMusic both look the
 * manager up at the moment they need it and do nothing when there is none, so a scene can run
 * without sound.
 */
#include "defence/level/SoundManager_DF.h"

namespace zelmo {

// The settings live in the builder, so a change to them reaches managers made from the template
// afterwards and none that already exists.
Template SoundManager_DF::MakeTemplate()
{
    // Captures nothing, so the template can keep the builder after this function has returned.
    const auto build = [](SceneObject& object) {
        auto& manager = object.Add<SoundManager_DF>();
        manager.playEffects = true;
        manager.playBackgroundMusic = true;
        manager.backgroundLevelMusic = "defence/music_level";
        manager.backgroundMenuMusic = "defence/music_menu";
    };
    return {ObjectName, build};
}

// Callers need no null check of their own, since a missing manager makes this a no-op. The flag
// goes to Reset unchanged.
void SoundManager_DF::Silence(bool musicToo)
{
    if (SoundManager_DF* manager = Find())
        manager->Reset(musicToo);
}

// Each path is "defence/" followed by the key in its exact spelling, upper and lower case
// included. A new effect needs both an enumerator and a row here; the compiler does not notice a
// missing row. NONE, BG_MUSIC and BG_BREAKOUT have none, and the level and menu tracks are set by
// path in MakeTemplate instead.
void SoundManager_DF::BuildTable()
{
    using enum DefenceSound;
    AddSound(VID_Hose, "defence/VID_Hose");
    AddSound(UI_ClickLarge, "defence/UI_ClickLarge");
    AddSound(UI_ClickMedium, "defence/UI_ClickMedium");
    AddSound(UI_ClickSmall, "defence/UI_ClickSmall");
    AddSound(UI_ChalkboardSlide, "defence/UI_ChalkboardSlide");
    AddSound(UI_Popup, "defence/UI_Popup");
    AddSound(UI_ChalkWaterFill, "defence/UI_ChalkWaterFill");
    AddSound(UI_ProfessorSpeak, "defence/UI_ProfessorSpeak");
    // Rows with a third argument pass a factor below 1, from 0.25 for CC_NovaCharge up to 0.8 for
    // UI_EarnHat; the others rely on the default of AddSound.
    AddSound(UI_Firework, "defence/UI_Firework", 0.5F);
    AddSound(UI_Sparkle, "defence/UI_Sparkle");
    AddSound(UI_ScoreTickUp, "defence/UI_ScoreTickUp");
    AddSound(UI_StarAppear1, "defence/UI_StarAppear1", 0.7F);
    AddSound(UI_StarAppear2, "defence/UI_StarAppear2", 0.7F);
    AddSound(UI_StarAppear3, "defence/UI_StarAppear3", 0.7F);
    AddSound(UI_EarnHat, "defence/UI_EarnHat", 0.8F);
    AddSound(CON_Flick, "defence/CON_Flick");
    AddSound(CON_Fill, "defence/CON_Fill");
    AddSound(CON_Reload, "defence/CON_Reload");
    AddSound(CON_Discard, "defence/CON_Discard");
    AddSound(CON_Explode, "defence/CON_Explode");
    AddSound(CON_Damage, "defence/CON_Damage");
    // Growth sounds begin at 2, while the bursts below run from 1 to 5, so a stage number cannot
    // be turned into a growth key without handling 1 apart.
    AddSound(BAL_Grow2, "defence/BAL_Grow2");
    AddSound(BAL_Grow3, "defence/BAL_Grow3");
    AddSound(BAL_Grow4, "defence/BAL_Grow4");
    AddSound(BAL_Grow5, "defence/BAL_Grow5");
    AddSound(BAL_OverfillWarning, "defence/BAL_OverfillWarning");
    AddSound(BAL_Burst1, "defence/BAL_Burst1");
    AddSound(BAL_Burst2, "defence/BAL_Burst2", 0.7F);
    AddSound(BAL_Burst3, "defence/BAL_Burst3", 0.7F);
    AddSound(BAL_Burst4, "defence/BAL_Burst4", 0.7F);
    AddSound(BAL_Burst5, "defence/BAL_Burst5", 0.7F);
    AddSound(BAL_BurstOverfill, "defence/BAL_BurstOverfill", 0.7F);
    AddSound(WAT_Sizzle, "defence/WAT_Sizzle");
    AddSound(WAT_Absorb_L, "defence/WAT_Absorb_L");
    AddSound(WAT_Absorb_P, "defence/WAT_Absorb_P");
    AddSound(WAT_Splash, "defence/WAT_Splash");
    AddSound(CAN_Damage, "defence/CAN_Damage");
    AddSound(CAN_FizzUpFirst, "defence/CAN_FizzUpFirst");
    AddSound(CAN_FizzUp, "defence/CAN_FizzUp");
    AddSound(CC_Spawn, "defence/CC_Spawn");
    AddSound(CC_WalkBreakout, "defence/CC_WalkBreakout");
    AddSound(CC_Attack, "defence/CC_Attack");
    AddSound(CC_HitReact, "defence/CC_HitReact");
    AddSound(CC_Dying, "defence/CC_Dying");
    AddSound(CC_NovaCharge, "defence/CC_NovaCharge", 0.25F);
    AddSound(CC_NovaRelease, "defence/CC_NovaRelease");
    AddSound(CS_Spawn, "defence/CS_Spawn", 0.4F);
    AddSound(CS_Attack, "defence/CS_Attack");
    AddSound(CS_HitReact, "defence/CS_HitReact");
    AddSound(CS_Dying, "defence/CS_Dying");
    AddSound(CI_Spawn, "defence/CI_Spawn", 0.4F);
    AddSound(CI_Attack, "defence/CI_Attack");
    AddSound(CI_HitReact, "defence/CI_HitReact");
    AddSound(CI_Dying, "defence/CI_Dying");
    AddSound(LI_Cheer, "defence/LI_Cheer");
    AddSound(LI_Attack, "defence/LI_Attack");
    AddSound(LI_HitReact, "defence/LI_HitReact");
    AddSound(LI_Dying, "defence/LI_Dying");
    AddSound(TF_RunAway, "defence/TF_RunAway");
    AddSound(TF_Dance, "defence/TF_Dance");
    AddSound(TF_Ignite, "defence/TF_Ignite");
    AddSound(TF_BurningLoop, "defence/TF_BurningLoop", 0.5F);
    AddSound(TF_Extinguish, "defence/TF_Extinguish");
    AddSound(TF_Dying, "defence/TF_Dying");
    AddSound(TF_Cheer, "defence/TF_Cheer");
    AddSound(UI_LevelFail, "defence/UI_LevelFail");
    AddSound(BUTTON_START_GAME, "defence/BUTTON_START_GAME");
    AddSound(BUTTON_MUTE, "defence/BUTTON_MUTE");
    AddSound(BUTTON_NEXT_LEVEL, "defence/BUTTON_NEXT_LEVEL");
    AddSound(LEVEL_SUCCESS, "defence/LEVEL_SUCCESS");
    AddSound(SCORE_COUNT_UP, "defence/SCORE_COUNT_UP");
    AddSound(GAME_SUCCESS, "defence/GAME_SUCCESS");
    AddSound(BUTTON_END_GAME, "defence/BUTTON_END_GAME");
    AddSound(CONTRAPTION_PUMP, "defence/CONTRAPTION_PUMP");
    AddSound(CONTRAPTION_RELOAD, "defence/CONTRAPTION_RELOAD");
    AddSound(CONTRAPTION_INTRO, "defence/CONTRAPTION_INTRO");
    AddSound(CONTRAPTION_IDLE, "defence/CONTRAPTION_IDLE");
    AddSound(CONTRPAION_OUTTRO, "defence/CONTRPAION_OUTTRO");
    // These keys are separate from the BAL_ ones above and have their own paths: BALLOON_GROW2 and
    // BAL_Grow2 are two entries, and changing one leaves the other as it was.
    AddSound(BALLOON_FILL, "defence/BALLOON_FILL");
    AddSound(BALLOON_GROW, "defence/BALLOON_GROW");
    AddSound(BALLOON_GROW2, "defence/BALLOON_GROW2");
    AddSound(BALLOON_GROW3, "defence/BALLOON_GROW3");
    AddSound(BALLOON_GROW4, "defence/BALLOON_GROW4");
    AddSound(BALLOON_GROW5, "defence/BALLOON_GROW5");
    AddSound(BALLOON_THROW, "defence/BALLOON_THROW");
    AddSound(BALLOON_BURST, "defence/BALLOON_BURST");
    AddSound(BUILDING_ABSORB, "defence/BUILDING_ABSORB");
    AddSound(FRIENDLY_ABSORB, "defence/FRIENDLY_ABSORB");
}

Routine MenuMusicManager::StartMusic()
{
    // A manager that was made in this scene has no music until it has started.
    co_await NextFrame();
    // Looked up after the wait, not before it, so no pointer is held across the frame in which the
    // manager could appear or go away.
    if (auto* manager = SoundManager_DF::Find())
        manager->StartMenuMusic();
}

} // namespace zelmo
