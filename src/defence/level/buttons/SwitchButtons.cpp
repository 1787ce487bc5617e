/*
 * Toggles a flag in the save data and puts it into effect. The base owns the steps: read the flag
 * at start, flip, save and apply it at a press, and compare what is in effect with the sprite at
 * each update. A subclass names its flag and sprites and knows how to apply and read its own
 * effect.
 */
#include "defence/level/buttons/SwitchButtons.h"

#include "core/save/GameDataManager.h"
#include "core/services/VibrationManager.h"
#include "defence/level/menus/MenuSprites.h"

namespace zelmo {

void ButtonController_Switch::OnStart()
{
    if (GameDataManager* saves = GetGameDataManager())
        Apply(saves->Data().*saved);
}

void ButtonController_Switch::OnUpdate()
{
    // One switch can change what another has put into effect.
    const bool on = IsInEffect();
    // The shown value starts empty, which differs from both on and off, so the first update picks
    // a sprite.
    if (std::exchange(shownOn, on) != on)
        ShowMenuSprite(Object(), std::string(spriteStem) + (on ? "_on" : "_off"));
}

void ButtonController_Switch::OnPressed()
{
    GameDataManager* saves = GetGameDataManager();
    if (!saves)
        return;
    // A reference into the save data, so the flip is in place before the save.
    bool& on = saves->Data().*saved;
    on = !on;
    saves->saveGame();
    Apply(on);
}

ButtonController_Sound::ButtonController_Sound()
    : ButtonController_Switch(&GameData::soundEnabled, "settings_btns_sfx")
{
}

void ButtonController_Sound::Apply(bool on)
{
    if (auto* sounds = SoundManager_DF::Find())
        sounds->SetMuted(!on);
}

bool ButtonController_Sound::IsInEffect() const
{
    // Without a sound manager it reads as off, whatever is saved.
    const auto* sounds = SoundManager_DF::Find();
    return sounds && !sounds->Muted();
}

ButtonController_Music::ButtonController_Music()
    : ButtonController_Switch(&GameData::musicEnabled, "settings_btns_music")
{
}

void ButtonController_Music::Apply(bool on)
{
    if (auto* sounds = SoundManager_DF::Find())
        sounds->SetMusicMuted(!on);
}

bool ButtonController_Music::IsInEffect() const
{
    const auto* sounds = SoundManager_DF::Find();
    return sounds && !sounds->MusicMuted();
}

ButtonController_Vibrate::ButtonController_Vibrate()
    : ButtonController_Switch(&GameData::vibrationEnabled, "settings_btns_vibe")
{
}

void ButtonController_Vibrate::Apply(bool on)
{
    Lookup<VibrationManager>()->Enabled = on;
}

bool ButtonController_Vibrate::IsInEffect() const
{
    return Lookup<VibrationManager>()->Enabled;
}

} // namespace zelmo
