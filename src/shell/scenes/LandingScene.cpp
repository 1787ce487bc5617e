/*
 * Assembles the landing screen: one controller object with its components, and a canvas of views,
 * a footer and overlays whose buttons call them. The components are added before the first view,
 * since a button is bound to its target as it is made. Build hands the talents and campaigns
 * components the functions that fill one entry of their lists, then adds the screen's parts from
 * the bottom up. No action refers to the builder, which may go once the scene is built.
 */
#include "shell/common/GameStarter.h"
#include "shell/common/ShellButtons.h"
#include "shell/landing/AccountForms.h"
#include "shell/landing/Campaigns.h"
#include "shell/landing/ListItems.h"
#include "shell/landing/ProfileView.h"
#include "shell/landing/ReferralLinks.h"
#include "shell/landing/SettingsView.h"
#include "shell/landing/TalentsView.h"
#include "shell/landing/UploadPanel.h"
#include "shell/scenes/GamePieces.h"
#include "shell/scenes/ShellScenes.h"

namespace zelmo::shell {
namespace {

// Used for the footer, for its tabs and for the room that the home views leave above it, so the
// three stay in step.
constexpr float FooterHeight = 70;
/// Wide enough for the longest single word of a talent's name at the body size.
constexpr float TalentWidth = 120;
/// Three lines of a talent's name.
constexpr float TalentNameHeight = 54;
// Follows from an entry and the strip's padding: a picture of 74, a gap of 4 and a name of 54 make
// 132, and 10 above and below make 152. Change it along with any of these.
constexpr float StripHeight = 152;

// Fills one empty entry of a talent strip. It is a free function so that it can serve as a
// template: it depends on nothing but the object it is given.
void BuildTalentEntry(SceneObject& entry)
{
    entry.Add<ColumnLayout>(LayoutStyle{.spacing = 4, .padding = Insets::Sides(4)})
        .Box()
        .Sized(TalentWidth, 0);
    // The display keeps hold of the picture and the title made here, so that a talent can be shown
    // in them without a search by name.
    auto& display = entry.Add<Zelmo_Display>();
    display.zelmo_RawImage = AddImage(entry, "Image", Art("talent_placeholder"), Vec2(74));
    display.zelmo_Title = AddLabel(entry, "Text", "", {.role = TextRole::Caption, .color = brand::Ink});
    // Names of one line and of three begin at the same height, right under the picture. The fixed
    // height keeps the entries of a strip equally tall.
    display.zelmo_Title->verticalAlign = VerticalAlign::Top;
    display.zelmo_Title->Box().Sized(0, TalentNameHeight);
    // The whole entry is the button; its click goes to a ZelmoButton on the same object, so each
    // entry answers for its own talent.
    entry.Add<Button>().OnClick.Add(entry.Add<ZelmoButton>(), &ZelmoButton::HandleClick);
}

void BuildCampaignRow(SceneObject& row)
{
    constexpr float Icon = 44;
    // The bottom padding of 44 + 26 = 70 keeps the title clear of the icons, which are placed by
    // hand: they reach from 16 to 60 above the lower edge, which leaves 10.
    row.Add<ColumnLayout>(LayoutStyle{.padding = {16, 14, 16, Icon + 26}});
    row.Add<Image>(White, 18).border = {1, ThemeOf(row).outline};
    row.Add<RewardTransactionItem>().label = AddHeading(row, "Text_CampaignTitle", "", TextAlign::Start);
    // An icon and its gap take 44 + 16 = 60, so the icons stand at 16, 76, 136 and so on, in the
    // order of ShellGames.
    for (float x = 16; const ShellGame& game : ShellGames) {
        AddGameIcon(row, fmt::format("Image_{}", game.code), game, Icon)
            .Box()
            .Place(anchor::BottomLeft, {x, 16}, Vec2(Icon));
        // The mark overlaps the icon's lower right corner: it runs from x + 28 to x + 50 and
        // sticks out by 6 to the right and by 6 below. The next icon begins 10 further on.
        AddImage(row, fmt::format("Image_{}_check", game.code), Art("done"))
            .Box()
            .Place(anchor::BottomLeft, {x + 28, 10}, Vec2(22));
        x += Icon + 16;
    }
    // Added last, when the row has its title, icons and marks.
    row.Add<CampaignStatus>();
}

/// The landing screen's components, and the builders of the views that call them.
class LandingBuilder {
public:
    // Sets the object and the canvas; the component references follow through their initialisers,
    // so they are ready when Build is called.
    explicit LandingBuilder(Scene& scene)
        : object(scene.Add("Controller_Landing")), canvas(AddShellCanvas(scene))
    {
    }

    void Build()
    {
        // A template is a name and a function that fills an empty object. Both are set before any
        // view is built, so no button exists that could ask for a list without them.
        talents.zelmoEntryTemplate = {"ZelmoEntry", BuildTalentEntry};
        campaigns.campaignStatusTemplate = {"CampaignRow", BuildCampaignRow};
        // What a referral link carries goes straight to Campaigns; the connection is made here
        // because nothing else in the builder needs the ReferralLinks component.
        object.Add<ReferralLinks>().OnMetadata.Add(campaigns, &Campaigns::parseReferralLink);

        AddIntro();
        AddRegister();
        AddLogin();
        AddForgotPassword();
        AddGamesStatus();
        AddTalents();
        AddSettings();
        AddProfile();
        // The footer comes after the views, so that it lies over them, and before the overlays,
        // which cover it.
        AddFooter();
        AddOverlays();
    }

private:
    // The register, login, password, settings and profile views share this way back, so the
    // controller decides where it leads.
    Action Back() { return Call(landing, &Controller_Landing::BackButtonClicked); }

    void AddIntro()
    {
        SceneObject& form = AddView(canvas, "ScrollView_Intro");
        // Placed from the corner with its own size, 20 in and 8 down, whereas the parts that
        // follow are stacked in the form.
        AddIconAction(form, "Button_Language", "globe", Call(settings, &SettingsView::DisplayLanguagePicker))
            .Box()
            .Place(anchor::TopRight, {-20, -8}, Vec2(44));
        UiRect::Of(AddLogo(form, 34)).Sized(0, 44);
        AddSpacer(form);
        AddIllustration(form, "games", 180);
        AddTitle(form, "Tagline");
        AddParagraph(form, "Text_Body", "Landing_Intro");
        AddSpacer(form);
        AddAction(form, "Button_GetStarted", "Get_started",
                  Call(forms, &AccountForms::GetStartedButtonClicked));
        AddAction(form, "Button_Login", "I_have_an_account",
                  Call(forms, &AccountForms::SwitchToLoginButtonClicked), Link);
    }

    // The common start of the register, login and password views. It ends with the email field, so
    // what a caller adds next comes right below it.
    SceneObject& AddAccountForm(std::string name, std::string title, std::string text)
    {
        SceneObject& form = AddView(canvas, std::move(name));
        AddHeader(form, "", Back());
        AddImage(form, "Gem", Art("gem"), Vec2(64));
        AddTitle(form, std::move(title));
        AddParagraph(form, "Text_Body", std::move(text));
        AddSpacer(form, 4);
        AddTextField(form, "InputField_Email", {.placeholder = "Email", .keyboard = KeyboardType::Email});
        return form;
    }

    // The action is taken by reference and copied into the field, as the caller gives the same one
    // to its button afterwards.
    void AddPassword(SceneObject& form, const Action& submit)
    {
        TextField& field =
            AddTextField(form, "InputField_Password", {.placeholder = "Password", .masked = true});
        field.OnSubmit.Add(forms, submit);
        // The register and login views share this handler, so it is called for either password
        // field.
        AddFieldButton(field, "Button_PasswordVis", CommonIcon("eye"))
            .OnClick.Add(forms, &AccountForms::PasswordVisButtonClicked);
    }

    // Submitting the password field and pressing "Button_Register" run the same action, so both
    // take the same path through AccountForms.
    void AddRegister()
    {
        const Action submit = Call(forms, &AccountForms::RegisterButtonClicked);
        SceneObject& form = AddAccountForm("ScrollView_Register", "Create_your_account", "Register_text");
        AddPassword(form, submit);
        AddLabel(form, "Text_Rules", "Password_rules", {.role = TextRole::Caption});
        AddAction(form, "Button_Register", "Sign_Up", submit);
        AddAction(form, "Button_SwitchToLogin", "I_have_an_account",
                  Call(forms, &AccountForms::SwitchToLoginButtonClicked), Link);
        AddSpacer(form);
        // Takes the muted colour of the theme, so that the legal links stand back behind the other
        // actions.
        const ButtonOptions quiet{.kind = ButtonKind::Link, .color = ThemeOf(form).mutedText};
        // One above the other: side by side, the two names are too long in some languages.
        SceneObject& legal = AddColumn(form, "Legal", LayoutStyle{});
        AddAction(legal, "Button_Terms", "Terms", Call(settings, &SettingsView::TermsofServiceButtonClicked),
                  quiet);
        AddAction(legal, "Button_Privacy", "Privacy",
                  Call(settings, &SettingsView::PrivacyPolicyButtonClicked), quiet);
    }

    void AddLogin()
    {
        const Action submit = Call(forms, &AccountForms::LoginButtonClicked);
        SceneObject& form = AddAccountForm("ScrollView_Login", "Welcome_back", "Login_text");
        AddPassword(form, submit);
        AddAction(form, "Button_Login", "Log_in", submit);
        AddAction(form, "Button_ForgotPassword", "Forgot_password",
                  Call(forms, &AccountForms::ForgotPasswordButtonClicked), Link);
        AddSpacer(form);
        AddAction(form, "Button_SwitchToRegister", "Create_your_account",
                  Call(forms, &AccountForms::SwitchToRegisterButtonClicked), Secondary);
    }

    void AddForgotPassword()
    {
        const Action submit = Call(forms, &AccountForms::ResetPasswordButtonClicked);
        SceneObject& form = AddAccountForm("ScrollView_ForgotPassword", "Reset_your_password", "Reset_text");
        // In the other two forms the password field submits. Here the email field is the last one,
        // so it gets the action. It is looked up by the name that AddAccountForm gave it.
        form.Find<TextField>("InputField_Email")->OnSubmit.Add(forms, submit);
        AddAction(form, "Button_Reset", "Send_reset_link", submit);
    }

    /// One of the two views above the footer.
    SceneObject& AddHome(std::string name, std::string title)
    {
        SceneObject& form = AddView(canvas, std::move(name));
        // The view ends where the footer begins, 70 above the lower edge; otherwise the footer
        // would cover the end of the form.
        UiRect::Of(ViewOf(form)).Stretch({.bottom = FooterHeight});
        AddSpacer(form, 1);
        AddTitle(form, std::move(title)).Box().Sized(0, 34);
        // Both home views have a text of this name, so whoever sets it has to reach the two of
        // them.
        AddLabel(form, "Text_MyEmail", "", {.role = TextRole::Caption}).wrap = false;
        return form;
    }

    void AddGamesStatus()
    {
        SceneObject& form = AddHome("ScrollView_GamesStatus", "Your_games");
        AddGamesBoard(form, starter, true);
    }

    void AddTalents()
    {
        SceneObject& form = AddHome("ScrollView_Zelmos", "Your_zelmos");
        AddHeading(form, "Text_Top", "Top_zelmos", TextAlign::Start);
        // AddTalentStrip returns the row that scrolls. ViewOf leads to the strip around it, so the
        // refresh button stays in the middle and is not one of the entries.
        SceneObject& top = ViewOf(AddTalentStrip(form, "ScrollView_TopZelmos", StripHeight));
        const ButtonOptions refresh{.kind = ButtonKind::Secondary, .icon = CommonIcon("refresh")};
        // With a height of 48 in a strip of 152, the button has 52 above and below it.
        AddAction(top, "Button_RefreshZelmos", "Try_again", Call(talents, &TalentsView::getZelmos), refresh)
            .Box()
            .Place(anchor::Centre, {}, {220, 48});
        AddShareButton(form);
        AddHeading(form, "Text_All", "More_zelmos", TextAlign::Start);
        AddTalentStrip(form, "ScrollView_AllZelmos", StripHeight);
        AddHeading(form, "Text_Super", "Super_zelmos", TextAlign::Start);
        AddTalentStrip(form, "ScrollView_SuperZelmos", StripHeight);
        AddAction(form, "Button_PlaySkippedGames", "Play_skipped_games",
                  Call(landing, &Controller_Landing::ForceReturnToGamesStatus), Secondary);
    }

    void AddSettings()
    {
        SceneObject& form = AddView(canvas, "ScrollView_Settings");
        AddHeader(form, "Settings", Back());
        AddMenuRow(form, "Button_Language", "globe", "Language_Status", "",
                   Call(settings, &SettingsView::DisplayLanguagePicker));
        // Goes to the same component as the upload button of Panel_DataUpload, so the row and the
        // sheet work on one state.
        AddMenuRow(form, "Button_DataUpload", "upload", "Data_Upload", "",
                   Call(upload, &UploadPanel::DataUploadButtonClicked));
        AddMenuRow(form, "Button_Terms", "info", "Terms", "",
                   Call(settings, &SettingsView::TermsofServiceButtonClicked));
        AddMenuRow(form, "Button_Privacy", "lock", "Privacy", "",
                   Call(settings, &SettingsView::PrivacyPolicyButtonClicked));
        // The game played last stays the current product, and Drenchford's credits lead into its own menus.
        auto& credits = object.Add<ButtonController_Credits>();
        // The name has to be set on the component itself, as the row's action carries no argument.
        credits.sceneName = "CombinedCredits";
        AddMenuRow(form, "Button_Credits", "star", "Credits_and_legal_stuff", "",
                   Call(credits, &ButtonController_Credits::CreditsButtonClicked));
        AddMenuRow(form, "Button_Logout", "logout", "Log_out", "",
                   Call(landing, &Controller_Landing::DisplayLogoutConfirmationPopup));
        const ButtonOptions quiet{.kind = ButtonKind::Link, .color = ThemeOf(form).mutedText};
        AddAction(form, "Button_Version", "", Call(settings, &SettingsView::RevealReplayableGamesClicked),
                  quiet);
        // One handler of GameStarter serves all the rows; each action carries its game. The names
        // use `panelCode`, as do the play buttons of the games board.
        for (const ShellGame& game : ShellGames)
            AddMenuRow(form, fmt::format("Button_Replay{}", game.panelCode), "refresh", game.TitleKey(),
                       "Play_again", Call(starter, &GameStarter::Play, game));
    }

    void AddProfile()
    {
        SceneObject& form = AddView(canvas, "ScrollView_Profile");
        AddHeader(form, "Profile", Back());
        AddImage(form, "Avatar", Art("avatar"));
        // Adds a caption and the field under it, and returns the field, so that a caller can go on
        // to change it. The caption's name comes from its key: "First_name" gives
        // "Label_First_name".
        const auto addField = [&](const char* name, const char* key,
                                  KeyboardType keyboard = KeyboardType::Text) {
            AddLabel(form, fmt::format("Label_{}", key), key,
                     {.role = TextRole::Caption, .align = TextAlign::Start})
                .Box()
                .Sized(0, 18);
            return &AddTextField(form, name, {.keyboard = keyboard});
        };
        addField("InputField_FirstName", "First_name");
        addField("InputField_LastName", "Last_name");
        addField("InputField_PhoneNumber", "Phone_number", KeyboardType::Number);
        // The address is shown but cannot be edited, so saving the profile is not a way to change
        // it.
        addField("InputField_Email", "Email")->interactable = false;
        AddAction(form, "Button_Update", "Save_changes",
                  Call(profile, &ProfileView::UpdateProfileButtonPressed));
    }

    /// Its label may take two lines; the icons of all tabs stay in one row.
    static void AddTab(SceneObject& footer, std::string name, std::string_view icon, std::string key,
                       Action action)
    {
        // Packing from the top, with 8 above the icon, keeps the icon's place independent of the
        // label; centred, a label of two lines would push its icon up.
        const LayoutStyle fromTheTop{.spacing = 2, .padding = {0, 8, 0, 0}, .along = Packing::Start};
        SceneObject& tab = AddColumn(footer, std::move(name), fromTheTop);
        AddImage(tab, "Icon", CommonIcon(icon)).color = brand::Indigo;
        AddLabel(tab, "Text", std::move(key), {.role = TextRole::Caption, .color = brand::Ink});
        UiRect::Of(tab).Sized(0, FooterHeight);
        // The button is on the tab as a whole, so a press on the icon, the label or the space
        // around them counts.
        tab.Add<Button>().OnClick.Add(tab, std::move(action));
    }

    void AddFooter()
    {
        // The footer starts out hidden, as the intro and the account forms do without it. The grid
        // has four columns for the four tabs below; a fifth tab needs a change here, or it starts
        // a second row.
        SceneObject& footer = AddGrid(canvas, "Panel_Footer", 4).SetActive(false);
        footer.Get<GridLayout>()->style = {.spacing = 4, .padding = Insets::Sides(6)};
        UiRect::Of(footer).DockBottom(FooterHeight);
        footer.Add<Image>(White).shadow = {.blur = 10, .color = ThemeOf(canvas).shadow};
        AddTab(footer, "Button_Campaigns", "trophy", "My_jobs",
               Call(campaigns, &Campaigns::DisplayCampaignStatus));
        AddTab(footer, "Button_AddZelmoCode", "ticket", "Add_code",
               Call(campaigns, &Campaigns::DisplayAddZelmoCode));
        AddTab(footer, "Button_Profile", "user", "Profile", Call(profile, &ProfileView::DisplayProfileMenu));
        AddTab(footer, "Button_Settings", "settings", "Settings_tab",
               Call(settings, &SettingsView::DisplaySettingsMenu));
    }

    void AddCampaignStatus()
    {
        SceneObject& page = AddSheet(canvas, "Panel_CampaignStatus");
        AddTopBar(page, "My_jobs", Hiding(page));
        // The list and the panel for an empty list fill the same place under the top bar, and both
        // are made here.
        UiRect::Of(ViewOf(AddForm(page, "ScrollView"))).Stretch({.top = TopBarHeight});
        SceneObject& empty = Centred(AddColumn(page, "Panel_EmptyCampaignListOptions"));
        // The insets above and below are equal, so the content is centred on the whole sheet
        // although it keeps clear of the top bar.
        UiRect::Of(empty).Stretch({20, TopBarHeight, 20, TopBarHeight});
        AddIllustration(empty, "job");
        AddParagraph(empty, "Text", "No_jobs_yet");
        AddAction(empty, "Button_AddZelmoCode", "Add_A_Zelmo_Code",
                  Call(campaigns, &Campaigns::AddZelmoCodeShortcutButtonClicked));
    }

    void AddDataUpload()
    {
        SceneObject& page = AddSheet(canvas, "Panel_DataUpload");
        AddTopBar(page, "Data_Upload", Hiding(page));
        SceneObject& content = Centred(AddScrollWindow(page, TopBarHeight));
        AddIllustration(content, "cloud");
        AddParagraph(content, "Text_Instructions", "Data_upload_text");
        // UploadPanel gets the label directly and writes to it without a search, so this has to be
        // done before the sheet is used.
        upload.statusText = AddLabel(content, "Text_Status", "");
        upload.statusText->weight = FontWeight::Bold;
        AddAction(content, "Button_Upload", "Upload_now", Call(upload, &UploadPanel::UploadFailedBatches));
    }

    /// From the bottom up: the back key closes them in the opposite order.
    void AddOverlays()
    {
        AddCampaignStatus();
        AddDataUpload();
        AddLanguagePicker(canvas, false);
        // No way back is given, so the view closes by hiding itself instead of going through the
        // controller as Back() does.
        AddJobCodeView(canvas, nullptr, Call(campaigns, &Campaigns::SubmitZelmoCodeButtonClicked));
        AddLogoutConfirmation(canvas, Call(landing, &Controller_Landing::LogoutButtonClicked));
        AddTalentPopup(canvas);
        AddNotice(canvas, "Popup_CampaignConfirmation", "job", "");
        AddNotice(canvas, "Popup_CampaignActivation", "ticket", "Please_create_an_account_");
        AddFeedback(canvas);
        canvas.AddChild("Editor_UI").SetActive(false);
    }

    // `object` has to stay first: members are initialised in the order of their declaration, and
    // each component below is added to it. The canvas comes from the scene and does not depend on
    // the components.
    SceneObject& object;
    SceneObject& canvas;
    Controller_Landing& landing = object.Add<Controller_Landing>();
    GameStarter& starter = object.Add<GameStarter>();
    AccountForms& forms = object.Add<AccountForms>();
    TalentsView& talents = object.Add<TalentsView>();
    Campaigns& campaigns = object.Add<Campaigns>();
    SettingsView& settings = object.Add<SettingsView>();
    ProfileView& profile = object.Add<ProfileView>();
    UploadPanel& upload = object.Add<UploadPanel>();
};

} // namespace

void BuildLanding(Scene& scene)
{
    // The builder ends with this statement; the objects and components belong to the scene and
    // stay.
    LandingBuilder(scene).Build();
}

} // namespace zelmo::shell
