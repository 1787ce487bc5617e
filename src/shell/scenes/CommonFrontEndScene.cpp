/*
 * Assembles the common front end in one pass: a controller object with its components, then a
 * canvas of panels whose buttons call those components. HubBuilder adds the components first, so
 * that an action has its target when a button is made. Leaving a page goes through a method of
 * Hub, whereas a sheet closes by hiding itself. The builder is needed only while the scene is
 * built; the actions refer to components and scene objects, not to the builder.
 */
#include "shell/common/GameStarter.h"
#include "shell/common/ShellButtons.h"
#include "shell/hub/Controller_CommonFrontEnd.h"
#include "shell/hub/DataReview.h"
#include "shell/scenes/GamePieces.h"
#include "shell/scenes/ShellScenes.h"

namespace zelmo::shell {
namespace {

using Hub = Controller_CommonFrontEnd;

/// The common front end's components, and the builders of the panels that call them.
class HubBuilder {
public:
    // Only `object` and `canvas` are set here. The component references follow through their own
    // initialisers, before this empty body runs, so the controllers are on the object before Build
    // adds the first button.
    explicit HubBuilder(Scene& scene)
        : object(scene.Add("Controller_CommonFrontEnd")), canvas(AddShellCanvas(scene))
    {
    }

    // The order is from the bottom up: pages, then the corner buttons over them, then the sheets,
    // the language picker and the feedback. With AddForeground at the end, the language and menu
    // buttons would lie over an open options menu.
    void Build(bool signsInOnLanding)
    {
        hub.signsInOnLanding = signsInOnLanding;
        object.Add<GameStarter>().showTips = true;

        AddLogo(Centred(MakeView(AddColumn(canvas, "Panel_Landing"))), 48);
        AddSplash();
        AddStatus("Panel_Status", "idea");
        AddGames();
        AddJobCode();
        AddStatus("Panel_JobCodeStatus", "ticket");
        FillCredits(AddPage("Panel_Credits"), ToGames(), "All_are_trademarks_owned_by_Zelmo");
        AddOtherGames();
        AddEndGame();
        FillRegisterUpsell(AddPage("Panel_RegisterUpsell"), "Congratulations_We_Have_Your_Zelmos",
                           "Log_In_Or_Create_An_Account", Call(hub, &Hub::BackButtonClicked),
                           Call(hub, &Hub::RegisterUpsellSignupButtonClicked),
                           Call(hub, &Hub::RegisterUpsellLoginButtonClicked));
        AddForeground();

        AddOptionsMenu();
        AddDataReview();
        AddCodeQuestion();
        AddLanguagePicker(canvas, true);
        AddFeedback(canvas);
    }

private:
    // The shared way out of the credits, job code, other games and end game pages. The register
    // upsell takes Hub's BackButtonClicked instead.
    Action ToGames() { return Call(hub, &Hub::CancelToLoggedInButtonClicked); }
    // A bare page has no layout of its own: its parts are docked or stretched, or go into a scroll
    // window. The landing and status pages are made from columns instead, being a plain stack.
    SceneObject& AddPage(std::string name) { return MakeView(canvas.AddChild(std::move(name))); }

    void AddSplash()
    {
        SceneObject& column = AddColumn(AddPage("Panel_Splash"), "ScrollWindow");
        UiRect::Of(column).Stretch({20, 14, 20, 20});
        SceneObject& logo = AddLogo(column, 32);
        // AddLogo returns a row, and this line relies on it. Here the logo is packed at the start
        // of that row; on the landing panel it keeps the packing AddLogo gave it.
        logo.Get<RowLayout>()->style.along = Packing::Start;
        AddSpacer(column);
        AddIllustration(column, "games", 190);
        AddTitle(column, "Tagline");
        AddSpacer(column);
        AddSpinner(column, "Spinner").Box().Sized(40, 168);
        AddAction(column, "Button_LoginSignup", "Log_In_To_Earn_Zelmos", Call(hub, &Hub::LoginButtonClicked));
        AddAction(column, "Button_PlayNow", "Skip_Login_and_Play_Now",
                  Call(hub, &Hub::PlayWithoutSignupButtonClicked), Secondary);
        // This button has two listeners: Hub's login, which Button_LoginSignup calls too, and the
        // chained one of ButtonController_Login, a component put on the controller object here.
        // Both are needed for a full click.
        AddAction(column, "Button_Login", "Log_in", Call(hub, &Hub::LoginButtonClicked), Link)
            .OnClick.Add(object.Add<ButtonController_Login>(), &ButtonController_Login::LoginButtonClicked);
    }

    void AddStatus(std::string name, std::string_view art)
    {
        // Both status pages name their text "Text_Status", so a search for it has to start at the
        // page, not at the canvas.
        SceneObject& page = Centred(MakeView(AddColumn(canvas, std::move(name))));
        UiRect::Of(page).Stretch(Insets::All(28));
        AddIllustration(page, art);
        AddHeading(page, "Text_Status", "");
    }

    /// The whole card is the button; the end of its texts says whether the game is still to be played.
    void AddPlayButton(SceneObject& list, const ShellGame& game)
    {
        SceneObject& card = AddGameCard(list, fmt::format("Button_Play{}", game.code), game);
        // One action serves the card and the button inside it, so a press on either does the same.
        // It carries the game, as Hub has one handler for all the cards.
        const Action play = Call(hub, &Hub::PlayButtonClicked, game);
        card.Add<Button>().OnClick.Add(hub, play);
        // The button and the check mark are both made for every game and both go to the end of the
        // card. PutAtCardEnd finds a Button on the first and lets its width grow; the second is a
        // bare image and keeps 88 by 46.
        PutAtCardEnd(AddAction(card, "Unplayed", "Play", play, {.icon = CommonIcon("play")}).Box());
        PutAtCardEnd(AddImage(card, "Checkmark", Art("done")).Box());
    }

    void AddGames()
    {
        SceneObject& page = AddPage("Panel_LoggedIn");
        AddLabel(page, "Text_HelloUser", "", {.role = TextRole::Title})
            .Box()
            .DockTop(40, {20, TopBarHeight + 4, 20, 0});
        // The greeting is 40 high and begins at TopBarHeight + 4, so it ends at TopBarHeight + 44
        // and leaves 4 above this panel. The lowest 132 are kept free for the two buttons docked
        // below; a third button there needs a larger value.
        SceneObject& panel =
            AddBox(page, "Panel").Stretch({.top = TopBarHeight + 48, .bottom = 132}).Object();
        SceneObject& strip = panel.AddChild("ScrollSnap");
        const LayoutStyle spaced{.spacing = 14, .padding = Insets::Sides(20, 14), .along = Packing::Centre};
        SceneObject& list = AddColumn(strip, "Container", spaced);
        // The strip is the window and the list is what moves in it, so the list has to be made
        // first.
        strip.Add<ScrollView>(list);
        for (const ShellGame& game : ShellGames)
            AddPlayButton(list, game);

        SceneObject& more = AddColumn(page, "Buttons", LayoutStyle{.spacing = 6});
        UiRect::Of(more).DockBottom(0, Insets::All(20));
        AddAction(more, "Button_MyZelmos", "Your_zelmos", Call(hub, &Hub::MyZelmosButtonClicked), Secondary);
        AddAction(more, "Button_OtherGames", "Other_games", Call(hub, &Hub::OtherGamesButtonClicked), Link);
    }

    void AddJobCode()
    {
        SceneObject& page = AddPage("Panel_JobCode");
        AddCancel(page, ToGames());
        // AddCancel names its button "Button_Cancel". The new name can be given only after that
        // call, and "Button_Cancel" is then no longer found on this page.
        page.Find("Button_Cancel")->name = "Button_Skip";
        SceneObject& content = AddScrollWindow(page);
        AddIllustration(content, "ticket");
        SceneObject& texts = AddColumn(content, "CanvasGroup");
        AddLabel(texts, "Label_JobCode", "Opportunity_Code", {.role = TextRole::Title});
        AddParagraph(texts, "Text_Instructions", "Have_an_opportunity_code");
        // Submitting from the text field and pressing the button run the same action.
        const Action submit = Call(hub, &Hub::SubmitJobCodeButtonClicked);
        TextField& field = AddTextField(content, "InputField_JobCode", {.placeholder = "Opportunity_Code"});
        field.OnSubmit.Add(hub, submit);
        // OnChanged hands over the new text, but the method of Hub takes no argument. The lambda
        // drops the text and holds its own copy of the action, so it does not depend on this
        // function's locals.
        field.OnChanged.Add(hub,
                            [update = Call(hub, &Hub::UpdateJobCodeLabel)](const std::string&) { update(); });
        AddAction(content, "Button_Submit", "Submit", submit);
    }

    void AddApp(SceneObject& list, std::string_view code, Sprite icon, std::string titleKey,
                std::string descriptionKey, std::string_view storeKey)
    {
        Button& row = AddMenuRow(list, fmt::format("Button_App_{}", code), "gamepad", std::move(titleKey),
                                 std::move(descriptionKey),
                                 Call(launcher, &ButtonController_LaunchApp::pressedLaunchApp, storeKey));
        // A menu row comes with children of fixed names. They are renamed with the app's code, so
        // that the texts of one row can be told from those of the next.
        row.Object().Find("Text")->name = fmt::format("Text_AppTitle_{}", code);
        row.Object().Find("Text_Detail")->name = fmt::format("Text_AppDescription_{}", code);
        AddImage(*row.Object().Find("Badge"), "Picture", std::move(icon), Vec2(40));
    }

    void AddOtherGames()
    {
        SceneObject& page = AddPage("Panel_OtherGames");
        // The cancel button belongs to the page and not to the scroll window, so it stays in place
        // while the list moves.
        AddCancel(page, ToGames());
        SceneObject& list = AddScrollWindow(page);
        AddTitle(list, "Other_games");
        AddParagraph(list, "Text_Instructions", "OtherGames_Instructions");
        for (const ShellGame& game : ShellGames)
            AddApp(list, game.code, Art(fmt::format("icon_{}", game.code)), game.TitleKey(),
                   game.DescriptionKey(), game.storeKey);
        // The app is not an entry of ShellGames, so its row is written out by hand and comes last.
        AddApp(list, "Zelmo", Art("icon_app"), "ZelmoApp_Title", "ZelmoApp_Description", "zelmoapp");
    }

    void AddEndGame()
    {
        SceneObject& page = AddPage("Panel_EndGame");
        AddCancel(page, ToGames());
        SceneObject& content = Centred(AddScrollWindow(page));
        AddIllustration(content, "trophy", 190);
        AddLabel(content, "Text_Title1", "Thanks_For_Playing", {.role = TextRole::Title});
        AddParagraph(content, "Text_Title2", "Congratulations_We_Have_Your_Zelmos");
        AddSpacer(content, 8);
        AddAction(content, "Button_MyZelmos", "Your_zelmos", Call(hub, &Hub::MyZelmosButtonClicked));
    }

    void AddForeground()
    {
        SceneObject& row = AddRow(canvas, "Panel_Foreground", LayoutStyle{.spacing = 8});
        // The offsets count from the top right corner, so negative values lead inwards: 20 to the
        // left and 8 down.
        UiRect::Of(row).Place(anchor::TopRight, {-20, -8});
        AddIconAction(row, "Button_Language", "globe", Call(hub, &Hub::ChangeLanguageButtonClicked));
        AddIconAction(row, "Button_Menu", "menu", Call(hub, &Hub::MenuButtonClicked));
    }

    void AddOptionsMenu()
    {
        SceneObject& page = AddSheet(canvas, "Panel_OptionsMenu");
        // Hiding the sheet does not involve Hub, so the page beneath stays as it was.
        AddTopBar(page, "Menu", Hiding(page), "Text_Language");
        SceneObject& list = AddScrollWindow(page);
        AddMenuRow(list, "Button_ZelmoCode", "ticket", "Opportunity_Code", "Add_A_Zelmo_Code",
                   Call(hub, &Hub::JobCodeButtonClicked));
        AddMenuRow(list, "Button_ZelmoApp", "user", "ZelmoApp_Title", "Build_Your_Zelmo_Profile",
                   Call(object.Add<ButtonController_TVL>(), &ButtonController_TVL::TVL_Clicked));
        // This row calls the same DataReview component as the buttons of Panel_DataReview, so the
        // menu and the sheet share its state.
        AddMenuRow(list, "Button_DataUpload", "upload", "Data_Upload", "Check_The_Status_Of_Data_Upload",
                   Call(review, &DataReview::DataReviewButtonClicked));
        AddMenuRow(list, "Button_Credits", "star", "Credits_and_legal_stuff", "The_Zelmo_Team",
                   Call(hub, &Hub::CreditsButtonClicked));
        AddMenuRow(list, "Button_LogOut", "logout", "Log_out", "Log_Out_Of_Your_Account",
                   Call(hub, &Hub::LogoutButtonClicked));
    }

    void AddDataReview()
    {
        SceneObject& page = AddSheet(canvas, "Panel_DataReview");
        AddCancel(page, Hiding(page));
        SceneObject& content = AddScrollWindow(page);
        AddIllustration(content, "cloud");
        AddTitle(content, "Data_Upload");
        AddParagraph(content, "Text_DataReview", "");
        AddAction(content, "Button_Upload", "Upload_now", Call(review, &DataReview::UploadButtonPressed));
        AddAction(content, "Button_Detail", "Show_details",
                  Call(review, &DataReview::DataReviewDetailButtonClicked), Link);
        AddLabel(content, "Text_DataReviewDetail", "", {.role = TextRole::Caption, .align = TextAlign::Left});
    }

    void AddCodeQuestion()
    {
        SceneObject& page = AddSheet(canvas, "Panel_ZelmoCodeUpsell");
        SceneObject& content = Centred(AddScrollWindow(page, TopBarHeight));
        AddIllustration(content, "ticket");
        AddHeading(content, "Text_Description", "Do_You_Have_A_Job_Code");
        AddSpacer(content, 8);
        // "Yes" takes the same way as the code row of the options menu; "No" merely hides this
        // sheet.
        AddAction(content, "Button_YesGoToCode", "Yes", Call(hub, &Hub::JobCodeButtonClicked));
        AddAction(content, "Button_Cancel", "No_Thank_You", Hiding(page), Secondary);
    }

    // The order of these members matters: they are initialised as declared, and the last three add
    // components to `object`. Placed above it, they would use a reference that is not yet bound.
    SceneObject& object;
    SceneObject& canvas;
    Hub& hub = object.Add<Hub>();
    DataReview& review = object.Add<DataReview>();
    ButtonController_LaunchApp& launcher = object.Add<ButtonController_LaunchApp>();
};

} // namespace

// The builder is a temporary that ends with this statement; the scene keeps what was added to it.
void BuildCommonFrontEnd(Scene& scene, bool signsInOnLanding)
{
    HubBuilder(scene).Build(signsInOnLanding);
}

} // namespace zelmo::shell
