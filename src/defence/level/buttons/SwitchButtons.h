#pragma once

#include "defence/level/buttons/ButtonController.h"

namespace zelmo {

struct GameData;

/// Base of the buttons that toggle a saved switch. Each puts its switch into effect when it starts.
class ButtonController_Switch : public ButtonController {
protected:
    /// The sprites are named `spriteStem` with "_on" or "_off".
    ButtonController_Switch(bool GameData::*saved, const char* spriteStem)
        : saved(saved), spriteStem(spriteStem)
    {
    }

    virtual void Apply(bool on) = 0;
    /// What is in effect, which the sprite shows.
    virtual bool IsInEffect() const = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPressed() override;

    bool GameData::*saved;
    const char* spriteStem;
    std::optional<bool> shownOn;
};

/// Switches the music with the effects, so put it ahead of the music button.
class ButtonController_Sound final : public ButtonController_Switch {
public:
    ButtonController_Sound();

private:
    void Apply(bool on) override;
    bool IsInEffect() const override;
};

class ButtonController_Music final : public ButtonController_Switch {
public:
    ButtonController_Music();

private:
    void Apply(bool on) override;
    bool IsInEffect() const override;
};

class ButtonController_Vibrate final : public ButtonController_Switch {
public:
    ButtonController_Vibrate();

private:
    void Apply(bool on) override;
    bool IsInEffect() const override;
};

} // namespace zelmo
