#include "shell/hub/Controller_CommonFrontEnd.h"

#include "core/save/GameDataManager.h"
#include "core/text/LocalizeStaticUIText.h"
#include "core/text/Localizer.h"
#include "engine/Engine.h"
#include "engine/platform/Links.h"
#include "server/ReceiveMessages.h"
#include "shell/common/ErrorPopup.h"
#include "shell/common/GameStarter.h"
#include "shell/common/Games.h"
#include "shell/hub/DataReview.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

constexpr float SignInNoticeSeconds = 2.5F;
constexpr float JobCodeNoticeSeconds = 4;

std::string PlayButtonOf(const ShellGame& game)
{
    return fmt::format("Panel_LoggedIn/Panel/ScrollSnap/Container/Button_Play{}", game.code);
}

std::string LocalizedFailure(std::string_view errorString)
{
    return Localizer::LocalizeText(ErrorPopup::FailureKey(errorString));
}

} // namespace

void Controller_CommonFrontEnd::InitStates()
{
    AddViewState(States::Landing, "Panel_Landing");
    AddViewState(States::Splash, "Panel_Splash", [this] { SplashBegin(); });
    AddViewState(States::Login, "Panel_Status");
    AddViewState(States::LoggedIn, "Panel_LoggedIn", [this] { LoggedInBegin(); });
    AddState({.name = States::MyZelmos});
    AddViewState(States::Credits, "Panel_Credits");
    AddViewState(States::JobCode, "Panel_JobCode");
    AddViewState(States::JobCodeStatus, "Panel_JobCodeStatus");
    AddViewState(States::OtherGames, "Panel_OtherGames");
    AddState({.name = States::Logout});
    AddViewState(States::EndGame, "Panel_EndGame");
    AddViewState(States::RegisterUpsell, "Panel_RegisterUpsell", [this] { RegisterUpsellBegin(); });
}

void Controller_CommonFrontEnd::OnStart()
{
    ShellScreen::OnStart();
    GotoState(States::Landing);
    const int product = GameInfo::GameOfSceneCount(SceneLoader::Scenes().size());
    for (const ShellGame& game : ShellGames)
        Show(PlayButtonOf(game), product == GameInfo::GAME_NONE || product == game.number);

    Get<GameStarter>()->OnFailed.Add(*this, &Controller_CommonFrontEnd::SessionFailed);
    ReceiveMessages::OnTokenWhileFrontEndOpen.Add(*this, &Controller_CommonFrontEnd::SignInWithToken);
    ReceiveMessages::OnBrokenLink.Add(*this, &Controller_CommonFrontEnd::ShowWaitingRefusal);
    Localizer::OnChangeLanguage.Add(*this, &Controller_CommonFrontEnd::ChangeLanguage);
    Get<DataReview>()->UploadButtonPressed();
    ChangeLanguage();
    checkTransitionToScene();
}

/// The menu and the language button make way for what is being waited for.
void Controller_CommonFrontEnd::Notify_StateBegan(const State&, const State*)
{
    const auto isCurrent = [this](StateName state) { return IsInState(state); };
    Show("Panel_Foreground",
         std::ranges::none_of(
             std::array{States::Landing, States::Login, States::JobCodeStatus, States::Logout}, isCurrent));
}

void Controller_CommonFrontEnd::checkTransitionToScene()
{
    const std::string token = gameInfo->TransitionToScene;
    if (token.starts_with('_'))
        gameInfo->TransitionToScene.clear();
    if (token == "_useToken") {
        SignInWithToken();
    } else if (token == "_endGame") {
        GameEnded();
    } else {
        GotoState(token == "_registerUpsell" ? States::RegisterUpsell : States::Splash);
    }
    ShowWaitingRefusal();
}

void Controller_CommonFrontEnd::GameEnded()
{
    if (authenticator->UnregisteredSession) {
        GotoState(States::RegisterUpsell);
    } else if (logger->QueuedBatchPosts().empty()) {
        GotoState(States::EndGame);
    } else {
        GotoState(States::LoggedIn);
        Get<DataReview>()->DataReviewButtonClicked();
    }
}

void Controller_CommonFrontEnd::SplashBegin()
{
    if (eligibility == Eligibility::Unknown)
        Start(checkEligibility());
}

Routine Controller_CommonFrontEnd::checkEligibility()
{
    const auto showChoice = [this](bool shown) {
        Show("Panel_Splash/ScrollWindow/Spinner", !shown);
        for (const char* button : {"Button_PlayNow", "Button_LoginSignup", "Button_Login"})
            Show(fmt::format("Panel_Splash/ScrollWindow/{}", button), shown);
    };
    eligibility = Eligibility::Checking;
    showChoice(false);

    std::vector<std::pair<RoutineHandle, RequestOutcomePtr>> checks;
    const std::string version = gameInfo->VersionPrefix + GameInfo::GameVersionPX;
    for (const ShellGame& game : ShellGames | std::views::reverse) {
        const auto outcome = NewOutcome();
        checks.emplace_back(Start(authenticator->checkEligibility(version, game.gameName, outcome)), outcome);
    }
    Eligibility found = Eligibility::Known;
    for (const auto& [check, outcome] : checks) {
        co_await check;
        if (!outcome->succeeded) {
            found = Eligibility::Failed;
            eligibilityFailure = outcome->error;
        }
    }
    eligibility = found;
    showChoice(true);
}

void Controller_CommonFrontEnd::PlayWithoutSignupButtonClicked()
{
    if (eligibility == Eligibility::Failed)
        Start(CheckAgainAndPlay());
    else
        EnterAsGuest();
}

/// A device that could not ask must not be told that it has played everything.
Routine Controller_CommonFrontEnd::CheckAgainAndPlay()
{
    co_await checkEligibility();
    if (eligibility == Eligibility::Failed)
        Errors().DisplayFailure(eligibilityFailure);
    else if (IsInState(States::Splash))
        EnterAsGuest();
}

void Controller_CommonFrontEnd::EnterAsGuest()
{
    const auto isEligible = [this](const ShellGame& game) { return *authenticator.*game.eligible; };
    if (std::ranges::none_of(ShellGames, isEligible)) {
        GotoState(States::RegisterUpsell);
        return;
    }
    if (HoldsAccount())
        ForgetUser();
    authenticator->prepUnregisteredUser();
    GotoState(States::LoggedIn);
}

void Controller_CommonFrontEnd::LoginButtonClicked()
{
    if (signsInOnLanding)
        SceneLoader::Load("Landing");
    else if (HoldsAccount()) // after a refused session, or back from the credits scene
        GotoState(States::LoggedIn);
    else
        Links::Open(Settings::Current().signInPage);
}

void Controller_CommonFrontEnd::SignInWithToken()
{
    tokenSignIn.Stop();
    Get<GameStarter>()->CleanupSessionListeners();
    Open(States::Login);
    tokenSignIn = Start(getUser());
}

Routine Controller_CommonFrontEnd::getUser()
{
    constexpr std::string_view Status = "Panel_Status/Text_Status";
    const bool hasToken = !authenticator->JwtToken.empty();
    SetText(Status, Localizer::LocalizeText(hasToken ? "Logging_in" : "Please_log_in_again"));
    // A guest holds a user id whatever the server says, so only the outcome tells.
    const auto signIn = NewOutcome();
    co_await authenticator->getUser(signIn);
    if (signIn->succeeded) {
        authenticator->TokenBeforeLink.reset();
        GameData::setLoggedInUserJwtToken(authenticator->JwtToken);
        GetGameDataManager()->saveGame();
        GotoState(States::LoggedIn);
        Show("Panel_ZelmoCodeUpsell");
        co_return;
    }
    if (hasToken) {
        Log::Info("error: {}", signIn->error);
        // Whoever was signed in stays so, and the link is worth another try, as one with the held token
        // would be ignored.
        authenticator->JwtToken = authenticator->TokenBeforeLink.value_or("");
        authenticator->TokenBeforeLink.reset();
        if (authenticator->wasTokenRefused()) {
            GotoState(HoldsAccount() ? States::LoggedIn : States::Splash);
            ShowBrokenLink();
            co_return;
        }
        SetText(Status, LocalizedFailure(signIn->error));
    }
    co_await Seconds(SignInNoticeSeconds);
    GotoState(HoldsAccount() ? States::LoggedIn : States::Splash);
}

void Controller_CommonFrontEnd::ShowWaitingRefusal()
{
    if (ReceiveMessages::TakeWaitingRefusal())
        ShowBrokenLink();
}

void Controller_CommonFrontEnd::ShowBrokenLink()
{
    Errors().DisplayNetworkError("Sign_in_link_did_not_work");
}

void Controller_CommonFrontEnd::LoggedInBegin()
{
    ChangeLanguage();
    bool anyCompleted = false;
    for (const ShellGame& game : ShellGames) {
        bool& completed = *gameInfo.*game.completed;
        if (!authenticator->UnregisteredSession)
            completed = GetGameDataManager()->Data().*game.savedCompleted;
        anyCompleted |= completed;
        const bool played = completed || IsClosedToGuest(game);
        Show(PlayButtonOf(game) + "/Checkmark", played);
        Show(PlayButtonOf(game) + "/Unplayed", !played);
    }
    if (anyCompleted)
        Get<DataReview>()->UploadButtonPressed();
}

bool Controller_CommonFrontEnd::IsClosedToGuest(const ShellGame& game) const
{
    return authenticator->UnregisteredSession &&
           (*gameInfo.*game.completed || !(*authenticator.*game.eligible));
}

/// Before any play there are no zelmos to keep yet.
void Controller_CommonFrontEnd::RegisterUpsellBegin()
{
    const bool played = HasPlayedAnyGame(*gameInfo, *authenticator);
    At<LocalizeStaticUIText>(InWindow("Panel_RegisterUpsell", "Text_Title1"))
        .SetKey(played ? "Congratulations_We_Have_Your_Zelmos" : "Log_In_To_Earn_Zelmos");
    At<LocalizeStaticUIText>(InWindow("Panel_RegisterUpsell", "Text_Title2"))
        .SetKey(played ? "Log_In_Or_Create_An_Account" : "Account_makes_games_count");
}

void Controller_CommonFrontEnd::PlayButtonClicked(const ShellGame& game)
{
    if (IsClosedToGuest(game))
        GotoState(States::RegisterUpsell);
    else
        Get<GameStarter>()->Play(game);
}

void Controller_CommonFrontEnd::SessionFailed(const std::string& errorString)
{
    Log::Info("error: {}", errorString);
    GotoState(States::Splash);
    Errors().DisplayFailure(errorString);
}

void Controller_CommonFrontEnd::MyZelmosButtonClicked()
{
    if (authenticator->UnregisteredSession)
        GotoState(States::RegisterUpsell);
    else
        Links::Open(authenticator->ZelmoShareURL);
}

void Controller_CommonFrontEnd::SubmitJobCodeButtonClicked()
{
    GotoState(States::JobCodeStatus);
    if (!authenticator->isAddingJobCode())
        Start(jobCodeSubmit(FieldText(InWindow("Panel_JobCode", "InputField_JobCode"))));
}

void Controller_CommonFrontEnd::UpdateJobCodeLabel()
{
    At<LocalizeStaticUIText>(InWindow("Panel_JobCode", "CanvasGroup/Label_JobCode")).SetKey("");
}

Routine Controller_CommonFrontEnd::jobCodeSubmit(std::string code)
{
    constexpr std::string_view Status = "Panel_JobCodeStatus/Text_Status";
    const auto added = NewOutcome();
    if (code.empty()) {
        SetText(Status, "Opportunity Code cannot be blank");
    } else {
        SetText(Status, "Submitting Code...");
        co_await authenticator->addJobCode(std::move(code), added);
        SetText(Status,
                LocalizedFailure(added->succeeded ? authenticator->JobCodeResultTitle : added->error));
    }
    co_await Seconds(JobCodeNoticeSeconds);
    if (IsInState(States::JobCodeStatus))
        GotoState(added->succeeded ? States::LoggedIn : States::JobCode);
}

void Controller_CommonFrontEnd::LogoutButtonClicked()
{
    ForgetUser();
    Open(States::Splash);
}

bool Controller_CommonFrontEnd::HoldsAccount() const
{
    return authenticator->isLoggedIn() && !authenticator->UnregisteredSession;
}

void Controller_CommonFrontEnd::ForgetUser()
{
    Get<GameStarter>()->CleanupSessionListeners();
    authenticator->clearUserInfo();
    GetGameDataManager()->SwitchToDefault();
    FieldText(InWindow("Panel_JobCode", "InputField_JobCode")).clear();
}

void Controller_CommonFrontEnd::MenuButtonClicked()
{
    if (authenticator->isLoggedIn())
        Show("Panel_OptionsMenu");
    else
        Get<DataReview>()->DataReviewButtonClicked();
}

/// The other texts follow the language by themselves.
void Controller_CommonFrontEnd::ChangeLanguage()
{
    const std::string& name = authenticator->FirstName;
    SetText("Panel_LoggedIn/Text_HelloUser",
            Localizer::LocalizeFormat(name.empty() ? "Welcome" : "Welcome_Name", {name}));

    const auto* game = std::ranges::find(ShellGames, gameInfo->GameName, &ShellGame::gameName);
    SetText(InWindow("Panel_Credits", "Text_Title1"),
            game == ShellGames.end() ? "Zelmo" : Localizer::LocalizeText(game->TitleKey()));
    SetText(InWindow("Panel_Credits", "Text_Title2"), "v" + gameInfo->Version);
}

void Controller_CommonFrontEnd::Open(StateName state)
{
    for (const char* overlay : {"Panel_OptionsMenu", "Panel_ZelmoCodeUpsell"})
        Hide(overlay);
    GotoState(state);
}

void Controller_CommonFrontEnd::LeaveUpsell(const char* token)
{
    gameInfo->TransitionToScene = token;
    checkTransitionToScene();
}

void Controller_CommonFrontEnd::BackButtonClicked()
{
    if (!CloseFirstShown({ErrorPopup::Name, "Panel_LanguagePicker", "Panel_ZelmoCodeUpsell",
                          "Panel_DataReview", "Panel_OptionsMenu"}))
        StepBack();
}

void Controller_CommonFrontEnd::StepBack()
{
    if (IsInState(States::Landing) || IsInState(States::Splash))
        Engine::Quit();
    else if (IsInState(States::Credits) || IsInState(States::JobCode) || IsInState(States::OtherGames) ||
             IsInState(States::EndGame))
        GotoState(States::LoggedIn);
    else if (IsInState(States::RegisterUpsell))
        GotoState(AllGamesCompleted(*gameInfo) || !authenticator->isLoggedIn() ? States::Splash
                                                                               : States::LoggedIn);
}

} // namespace zelmo
