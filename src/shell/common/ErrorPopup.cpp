#include "shell/common/ErrorPopup.h"

#include "core/text/Localizer.h"
#include "engine/ui/Text.h"

namespace zelmo {

void ErrorPopup::DisplayNetworkError(std::string_view message, std::string_view headline)
{
    Object().SetActive(true);
    Localizer::Show(*messageText, message);
    Localizer::Show(*headlineText, headline);
}

void ErrorPopup::DismissErrorPopupClicked()
{
    Object().SetActive(false);
    OnDismissed();
}

std::string ErrorPopup::FailureKey(std::string_view errorString)
{
    if (errorString.empty())
        return "Something_went_wrong";
    const std::string key = Localizer::MakeKey(errorString);
    return Localizer::Content().contains(key) ? key : std::string(errorString);
}

} // namespace zelmo
