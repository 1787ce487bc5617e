#pragma once

#include "shell/common/ShellPart.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {

/// A phone that is worked through the front end's widgets. Objects are found by name among the active ones,
/// so "Button_OK" is that of whichever popup is open.
class FrontEnd : public AppPhone {
public:
    using AppPhone::AppPhone;
    /// The combined app, on its landing screen.
    FrontEnd() : AppPhone(AppOptions{.scene = "Landing"}) {}

    /// Taps, and lets the server answer and the next view settle. No text may stick out of its box then.
    void Click(std::string_view path);
    void Settle();

    void SkipOpening();
    void LogIn(const localserver::User& user);
    /// From the splash of a single-game product: past the introduction, plays without an account, and starts
    /// the game with that play button, reading its tips if it shows them.
    void StartAsGuest(std::string_view playButton);
    /// From the form "register".
    void Register(const std::string& email, const std::string& password);

    std::string LandingState() const { return State("Controller_Landing"); }
    std::string HubState() const { return State("Controller_CommonFrontEnd"); }
    /// "headline: message" of the open error popup, which is then closed; empty when there is none.
    std::string TakeError();
    /// "METHOD path" of the requests since the last call.
    std::vector<std::string> TakeRequests();
};

} // namespace zelmo
