#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

/// Shows its child "ZelmoInfoPanel" ahead of "MainMenuScreen", every few visits, to a player who is not
/// signed in.
class Controller_ZelmoInfoPanel final : public StateMachineObject {
public:
    void IntroComplete() { ShowPanel(false); }

private:
    void OnStart() override;
    void ShowPanel(bool shown);
};

/// Shows who is signed in, in its child "Name". Its children "NotYou" and "Data" are optional.
class UsernameDisplay final : public Component {
public:
    void OnLogin();
    void OnLoginStart();

private:
    void OnStart() override;
    void ShowName();
};

/// Rolls its object's text upwards, and then returns to the app's landing screen.
class ScrollingCredits final : public Component {
public:
    std::string credits;
    float scrollLength = 50; ///< world units

private:
    void OnStart() override;
};

} // namespace zelmo
