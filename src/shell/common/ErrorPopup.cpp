#include "shell/common/ErrorPopup.h"

#include "core/Settings.h"
#include "core/text/Localizer.h"
#include "engine/ui/Text.h"

namespace zelmo {
namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value)
{
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

/// The server's texts name the support addresses, which are deployment settings, so their translations hold
/// "{0}" for the support mail address and "{1}" for the web support address.
std::string WithSupportAddresses(std::string text)
{
    ReplaceAll(text, "{0}", Settings::Current().supportEmail);
    ReplaceAll(text, "{1}", Settings::Current().webSupportEmail);
    return text;
}

} // namespace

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
    const auto translation = Localizer::Content().find(key);
    if (translation == Localizer::Content().end())
        return std::string(errorString);
    std::string text = WithSupportAddresses(translation->second);
    return text == translation->second ? key : text;
}

} // namespace zelmo
