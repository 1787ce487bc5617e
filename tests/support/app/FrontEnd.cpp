/*
 * Drives the app's menus by tapping widgets and filling in fields. The larger steps are built from
 * one tap that runs the app for half a second and then checks for overflowing text, so a bad
 * layout fails the test on the way. Requests are read from the server's own record.
 */
#include "support/app/FrontEnd.h"

namespace zelmo {

void FrontEnd::Click(std::string_view path)
{
    Tap(path);
    Settle();
}

void FrontEnd::Settle()
{
    Run(0.5s);
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
}

void FrontEnd::SkipOpening()
{
    ASSERT_TRUE(UntilScene("Intro_Vertical"));
    Click("Button_Skip");
}

void FrontEnd::LogIn(const localserver::User& user)
{
    // The name Button_Login serves twice: on the landing intro it leads to the form, and there it
    // submits the fields.
    if (LandingState() == "intro")
        Click("Button_Login");
    Fill("InputField_Email", user.email);
    Fill("InputField_Password", user.password);
    Click("Button_Login");
}

void FrontEnd::StartAsGuest(std::string_view playButton)
{
    constexpr int Tips = 4;
    SkipOpening();
    Click("Button_PlayNow");
    Click(playButton);
    // Tips are optional: if their scene does not open within two seconds, nothing more is tapped.
    if (UntilScene("GameTips", 2s))
        for (int tip = 1; tip <= Tips; ++tip)
            Click(fmt::format("Panel_Tips_{}/Button_Next", tip));
}

void FrontEnd::Register(const std::string& email, const std::string& password)
{
    Fill("InputField_Email", email);
    Fill("InputField_Password", password);
    Click("Button_Register");
}

std::string FrontEnd::TakeError()
{
    if (!Shows("Popup_Error"))
        return "";
    const std::string text = TextOf("Popup_Error/Panel_Error") + ": " + TextOf("Text_ErrorMessage");
    Click("Popup_Error/Panel_Error/Button_OK");
    return text;
}

std::vector<std::string> FrontEnd::TakeRequests()
{
    std::vector<std::string> requests;
    for (const auto& request : server.Requests())
        requests.push_back(request.method + " " + request.path);
    server.ForgetRequests();
    return requests;
}

} // namespace zelmo
