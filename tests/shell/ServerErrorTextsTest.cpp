/*
 * Checks the texts that a player gets when the server fails. Two tests inject a fault into the
 * log-in and read the message on the landing; the last sends no log-in and compares the known
 * texts with the localised ones. Language is a start option, so each row starts an app of its own.
 */
#include "core/Settings.h"
#include "core/text/Localizer.h"
#include "engine/net/Http.h"
#include "server/ServerErrors.h"
#include "shell/common/ErrorPopup.h"
#include "support/app/FrontEnd.h"

namespace zelmo {
namespace {

using localserver::Fault;

TEST(ServerErrorTexts, AnUnexplainedFailureShowsInThePlayersLanguageWithTheSupportAddress)
{
    const std::pair<const char*, const char*> rows[] = {
        {"French",
         "Erreur interne FH\nVeuillez vous déconnecter puis vous reconnecter. Si cette erreur persiste, "
         "contactez support@example.test en indiquant le code FH"},
        {"ChineseTraditional",
         "內部錯誤 FH\n請登出後重新登入。如果仍然出現此錯誤，請聯絡 support@example.test，並提供代碼 FH"}};
    for (const auto& [language, text] : rows) {
        FrontEnd phone(AppOptions{.scene = "Landing", .language = language});
        // The body is not JSON and explains nothing, so the app has to supply the text itself.
        phone.server.Inject("/user/login", Fault::Answer(500, "<HTML>"));
        phone.LogIn(phone.server.CreateUser());
        EXPECT_EQ(phone.TextOf("Text_ErrorMessage"), text);
    }
}

TEST(ServerErrorTexts, AServerThatTakesTheRequestAndNeverAnswersIsATimeOutInThePlayersLanguage)
{
    const std::pair<const char*, const char*> rows[] = {
        {"English", "The server did not answer in time. Please try again."},
        {"German", "Der Server hat nicht rechtzeitig geantwortet. Bitte versuche es erneut."}};
    for (const auto& [language, text] : rows) {
        FrontEnd phone(AppOptions{.scene = "Landing", .language = language});
        // Timeouts shrink to 0.5 %, so that one of 60 s would pass in 0.3 s and the hanging
        // request ends quickly.
        Http::SetTimeoutScale(0.005F);
        phone.server.Inject("/user/login", Fault::Hang());
        phone.LogIn(phone.server.CreateUser());
        EXPECT_EQ(phone.TextOf("Text_ErrorMessage"), text);
    }
}

TEST(ServerErrorTexts, EachHasATranslationThatShowsItWordForWordInEnglish)
{
    // English, because the localised text is compared with the source text itself.
    const AppPhone phone(AppOptions{.scene = "Landing", .language = "English"});
    const std::string& webSupport = Settings::Current().webSupportEmail;
    std::vector<std::string> texts;
    for (const char* side : {"Server", "Client"})
        texts.push_back(
            fmt::format("HTTP {} Error. We are likely already working on this issue. If if persists, "
                        "please contact {}",
                        side, webSupport));
    // A listed code without a text makes value() throw, which fails the test.
    for (const std::string_view code : ErrorCodesWithTexts())
        texts.push_back(UserTextOfErrorCode(code).value());

    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Checked apart from the wording, so that a missing entry is reported as such.
        EXPECT_TRUE(Localizer::Content().contains(Localizer::MakeKey(text)));
        EXPECT_EQ(Localizer::LocalizeText(ErrorPopup::FailureKey(text)), text);
    }
}

} // namespace
} // namespace zelmo
