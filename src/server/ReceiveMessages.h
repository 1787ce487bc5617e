#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Takes the web token from a login link, hands it to the account client and opens the common front end,
/// which fetches the user. A sign-in link that cannot sign in opens it too, so that it can say so. Any other
/// link is left waiting in `Links`. It lives for the whole run.
class ReceiveMessages final : public Component {
public:
    /// A new token came while the common front end was open, so that screen has to fetch the user itself.
    static inline Event<> OnTokenWhileFrontEndOpen;
    /// A sign-in link that cannot sign in came while the common front end was open.
    static inline Event<> OnBrokenLinkWhileFrontEndOpen;

    /// Returns the token that it acted on, or empty text.
    std::string openURLComplete(std::string_view url);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocusChanged(bool hasFocus) override;
    void TakeLoginLink();
    void RefuseBrokenLink();
};

} // namespace zelmo
