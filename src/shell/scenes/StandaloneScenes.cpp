/// The front end's screens that are scenes of their own.

#include "shell/common/GameStarter.h"
#include "shell/common/ShellButtons.h"
#include "shell/scenes/GamePieces.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/standalone/Controller_CreditsScreen.h"
#include "shell/standalone/Controller_DataUpload.h"
#include "shell/standalone/Controller_GamesStatus.h"
#include "shell/standalone/Controller_RegisterUpsell.h"
#include "shell/standalone/Controller_Zelmos.h"

namespace zelmo::shell {
namespace {

// Two notices and an upload row stand in one column under the component that looks after them.
// Only the row reacts to clicks.
void AddUploadPanel(SceneObject& form)
{
    SceneObject& panel = AddColumn(form, "Panel_DataUpload");
    auto& upload = panel.Add<Controller_DataUpload>();
    AddParagraph(panel, "LoggedOut", "Please_log_in_again");
    AddParagraph(panel, "NoWifi", "No_network_available._Please_t");
    AddMenuRow(panel, "Ready", "upload", "Upload_now", "",
               Call(upload, &Controller_DataUpload::UploadButtonClicked));
}

/// The rows and the overlays that the two account screens share.
void AddAccountParts(SceneObject& canvas, SceneObject& form, AccountScreen& screen)
{
    // The handlers call methods through AccountScreen, so whatever screen is passed has to be one.
    AddMenuRow(form, "Button_AddZelmoCode", "ticket", "Add_A_Zelmo_Code", "",
               Call(screen, &AccountScreen::DisplayAddZelmoCode));
    AddUploadPanel(form);
    AddMenuRow(form, "Button_Logout", "logout", "Log_out", "",
               Call(screen, &AccountScreen::DisplayLogoutConfirmationPopup));
    // The rows above go into the form and scroll with it, but the overlays go onto the canvas to
    // cover the whole screen. For that the form must have been added to the canvas first.
    AddJobCodeView(canvas, Call(screen, &AccountScreen::BackButtonClicked),
                   Call(screen, &AccountScreen::AddZelmoCodeButtonClicked));
    AddLogoutConfirmation(canvas, Call(screen, &AccountScreen::LogoutButtonClicked));
    canvas.AddChild("Editor_UI").SetActive(false);
}

void AddRating(SceneObject& card)
{
    SceneObject& stars = AddRow(card, "Stars", LayoutStyle{.spacing = 4, .along = Packing::Centre});
    // Moves the stars from the end of the card to its third place. This counts on the card having
    // at least two children before them, and a change to the popup's order moves the stars as
    // well.
    stars.SetSiblingIndex(2);
    // The names count from 1 and include the last number, unlike the slots in BuildZelmos, which
    // count from 0.
    for (int number = 1; number <= Controller_Zelmos::StarCount; ++number)
        AddImage(stars, fmt::format("Image_Star_{}", number), Art("star"));
}

// Returns the screen so that a caller can still set options on it once the scene is built.
Controller_CreditsScreen& AddCreditsScreen(Scene& scene, bool backToLanding)
{
    SceneObject& object = scene.Add("Controller_CreditsScreen");
    auto& screen = object.Add<Controller_CreditsScreen>();
    // Only the chosen branch runs, so the ButtonController_Title is added just when the way back
    // leads to the landing screen. Otherwise the credits screen handles the button itself.
    const Action back = backToLanding ? Call(object.Add<ButtonController_Title>(),
                                             &ButtonController_Title::TitleButtonClicked)
                                      : Call(screen, &Controller_CreditsScreen::CancelButtonClicked);
    FillCredits(AddShellCanvas(scene).AddChild("Panel_Credits"), back,
                "All_are_trademarks_owned_by_Zelmo+++\n+++Engine_credit");
    return screen;
}

} // namespace

void BuildCredits(Scene& scene, bool backToLanding)
{
    AddCreditsScreen(scene, backToLanding);
}

void BuildCombinedCredits(Scene& scene)
{
    // The combined app's credits differ from the others only in this flag, which is set after the
    // scene is put together.
    AddCreditsScreen(scene, true).ofTheCombinedApp = true;
}

void BuildRegisterUpsell(Scene& scene)
{
    using Upsell = Controller_RegisterUpsell;
    auto& screen = scene.Add("Controller_RegisterUpsell").Add<Upsell>();
    FillRegisterUpsell(AddShellCanvas(scene).AddChild("Panel_RegisterUpsell"), "Thanks_For_Playing",
                       "Congratulations_We_Have_Your_Zelmos", Call(screen, &Upsell::CancelButtonClicked),
                       Call(screen, &Upsell::SignupButtonClicked), Call(screen, &Upsell::LoginButtonClicked));
}

void BuildGamesStatus(Scene& scene)
{
    // Kept by name because the object carries two components: the screen, and the GameStarter that
    // the board's buttons work with.
    SceneObject& object = scene.Add("Controller_GamesStatus");
    auto& screen = object.Add<Controller_GamesStatus>();
    SceneObject& canvas = AddShellCanvas(scene);
    SceneObject& form = AddForm(canvas, "ScrollView_Landing");
    AddTitle(form, "Your_games");
    AddGamesBoard(form, object.Add<GameStarter>(), false);
    AddAccountParts(canvas, form, screen);
    // Goes in after the account overlays, so that errors and waits show above them. The headline's
    // name differs from the default, and BuildZelmos uses the same one.
    AddFeedback(canvas, "Text_ErrorHeadline");
}

void BuildZelmos(Scene& scene)
{
    auto& screen = scene.Add("Controller_Zelmos").Add<Controller_Zelmos>();
    SceneObject& canvas = AddShellCanvas(scene);
    SceneObject& form = AddForm(canvas, "ScrollView_Landing");
    AddIllustration(form, "talents", 110);
    AddTitle(form, "Top_zelmos");
    SceneObject& strip = AddTalentStrip(form, "ScrollView_TopZelmos", 116);
    // Every slot is made up front with a placeholder picture, however many there are to show. A
    // slot's index is in its name and is also what a click passes on: "Zelmo0" calls
    // DisplayZelmoPopupClicked with 0.
    for (std::size_t index = 0; index < Controller_Zelmos::SlotCount; ++index)
        AddImage(strip, fmt::format("Zelmo{}", index), Art("talent_placeholder"), {100, 88})
            .Object()
            .Add<Button>()
            .OnClick.Add(screen, Call(screen, &Controller_Zelmos::DisplayZelmoPopupClicked, index));
    AddShareButton(form);
    // The account rows join the end of the form, below the share button, so this call has to
    // follow all the screen's own content.
    AddAccountParts(canvas, form, screen);
    AddNotice(canvas, "Popup_CampaignConfirmation", "job", "Zelmos_shared_with_job");
    // The popup comes with its card already filled, which is why AddRating has to move the stars
    // into place.
    AddRating(AddTalentPopup(canvas));
    AddFeedback(canvas, "Text_ErrorHeadline");
}

} // namespace zelmo::shell
