#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

class Text;

/// The popup through which a screen reports failures, and a few successes.
class ErrorPopup final : public Component {
public:
    static constexpr std::string_view Name = "Popup_Error";

    Ref<Text> messageText;
    Ref<Text> headlineText;
    Event<> OnDismissed;

    /// Both are keys of the string tables, or texts that stand for themselves.
    void DisplayNetworkError(std::string_view message, std::string_view headline = "Oops!");
    /// For a text of the account client or the logger.
    void DisplayFailure(std::string_view errorString) { DisplayNetworkError(FailureKey(errorString)); }
    void DismissErrorPopupClicked();
    bool IsOpen() const { return Object().IsActiveSelf(); }

    /// The key of a failure's translation. One that has none stands for itself, and an empty one gets a
    /// general text. A translation that names a support address comes with the address in place, as a text
    /// that stands for itself.
    static std::string FailureKey(std::string_view errorString);
};

} // namespace zelmo
