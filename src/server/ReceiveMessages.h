#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Takes the web token from a login link, hands it to the account client and opens the common front end,
/// which fetches the user. A sign-in link that cannot sign in is refused, and the front end says so, now or
/// when it next opens, so that no running game is cut short. Any other link is left waiting in `Links`. It
/// lives for the whole run.
class ReceiveMessages final : public Component {
public:
    /// A new token came while the common front end was open, so that screen has to fetch the user itself.
    static inline Event<> OnTokenWhileFrontEndOpen;
    /// A sign-in link that cannot sign in was refused, and waits to be told.
    static inline Event<> OnBrokenLink;

    /// Returns the token that it acted on, or empty text.
    std::string openURLComplete(std::string_view url);
    /// Whether a refused sign-in link has not been told yet. Asking clears it.
    static bool TakeWaitingRefusal();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocusChanged(bool hasFocus) override;
    void TakeLoginLink();
    void RefuseBrokenLink();

    static inline bool refusalWaits = false;
};

} // namespace zelmo
