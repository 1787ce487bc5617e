/*
 * Puts a tab and a popup of debug buttons on the canvas of whichever front-end screen has its
 * controller in the scene. For a controller that is found, AddPanelFor makes a DebugPanel, lets
 * the screen's own function add a debug component to the controller's object and fill in its
 * groups, and then adds the shared buttons. A group has to be begun before buttons are added,
 * because Add writes into the grid that BeginGroup made last. The click handlers refer to the
 * debug component and the popup but never to the DebugPanel, which is gone once building is done.
 */
#include "debug/frontend/DebugButtons.h"

#include "core/widgets/Widgets.h"
#include "debug/frontend/FrontEndDebug.h"
#include "debug/overlays/FrameTime.h"
#include "engine/scene/SceneLoader.h"
#include "shell/landing/Controller_Landing.h"
#include "shell/opening/Controller_IntroVertical.h"
#include "shell/standalone/Controller_GamesStatus.h"
#include "shell/standalone/Controller_Zelmos.h"

namespace zelmo {

namespace {

constexpr auto HolderName = "Editor_UI";
constexpr Vec2 TabSize{14, 48}; ///< narrower than the screens' margin
// The position in this list is the game number that the debug operations receive, so the order has
// to match GameOfButton: 1 is Tepanyo there too.
constexpr const char* GameNames[] = {"Plexaro", "Tepanyo", "Drenchford"};

/// The theme of a panel that has to hold many buttons.
constexpr Theme Compact{.bodySize = 14, .controlHeight = 44, .spacing = 6, .margin = 12, .popupWidth = 336};

/// The display stays through scene loads, so that it can be taken into a game.
void ToggleFrameTime()
{
    // The scene itself holds the state of this switch: a display that is found is destroyed,
    // otherwise one is made, so there is no flag that could get out of step.
    if (const auto* display = Scene::FindFirst<FPSDisplay>())
        display->Object().Destroy();
    else
        Scene::Current().Add("FPSDisplay").Add<FPSDisplay>().Object().SurviveSceneLoads();
}

SceneObject& HolderOn(SceneObject& canvas)
{
    SceneObject* holder = canvas.Find(HolderName);
    return holder ? holder->SetActive(true) : canvas.AddChild(HolderName);
}

void AddTab(SceneObject& holder, SceneObject& popup)
{
    SceneObject& tab = AddBox(holder, "Debug_Tab").Place(anchor::Left, {0, 0}, TabSize).Object();
    // The popup was made earlier. Index 0 moves the tab before it, so that the open popup is drawn
    // over the tab.
    tab.SetSiblingIndex(0);
    tab.Add<Image>(brand::Ink.WithAlpha(0.3F), 4.0F);
    tab.Add<Button>().OnClick.Add(popup, [&popup] { popup.SetActive(true); });
    AddImage(tab, "Icon", CommonIcon("chevron"), Vec2(TabSize.x));
}

/// The popup behind the tab. Each of its buttons closes it, so that the effect can be seen.
class DebugPanel {
public:
    // The order matters: AddCardOn creates "Debug_Popup", and only then can it be found by that
    // name. Members are initialized in the order of their declaration, so card has to stay
    // declared before popup.
    explicit DebugPanel(SceneObject& holder) : card(AddCardOn(holder)), popup(*holder.Find("Debug_Popup"))
    {
        popup.SetActive(false);
        AddTab(holder, popup);
    }

    void BeginGroup(const std::string& title, std::size_t columns)
    {
        AddLabel(card, "Debug_Heading", title, {.role = TextRole::Caption});
        group = &AddGrid(card, "Debug_Group", columns);
    }

    /// The button is named "Debug_" and its label.
    void Add(const std::string& label, std::function<void()> action)
    {
        AddClosingButton(*group, label, ButtonKind::Secondary).OnClick.Add(popup, std::move(action));
    }

    void AddCloseButton() { AddClosingButton(card, "Close", ButtonKind::Primary); }

private:
    static SceneObject& AddCardOn(SceneObject& holder)
    {
        UseTheme(holder, Compact);
        return AddPopup(holder, "Debug_Popup");
    }

    Button& AddClosingButton(SceneObject& parent, const std::string& label, ButtonKind kind)
    {
        Button& button = AddButton(parent, "Debug_" + label, label, {.kind = kind});
        button.OnClick.Add(popup, [&popup = popup] { popup.SetActive(false); });
        return button;
    }

    SceneObject& card;
    SceneObject& popup;
    // Null until the first BeginGroup, which has to come before any Add.
    SceneObject* group = nullptr;
};

// A template because the two debug classes share only the name of this operation: it marks a game
// as skipped in LandingDebug and as completed in GamesStatusDebug.
template <class Operations>
void AddSkipButtons(DebugPanel& panel, const std::string& title, Operations& debug)
{
    panel.BeginGroup(title, std::size(GameNames));
    for (int game = 0; game < std::ssize(GameNames); ++game)
        panel.Add(GameNames[game], [&debug, game] { debug.DEBUGSkipGameButtonClicked(game); });
}

void AddLandingButtons(DebugPanel& panel, SceneObject& screen)
{
    auto& debug = screen.Add<LandingDebug>();
    AddSkipButtons(panel, "Skip a game", debug);
    panel.BeginGroup("Try out", 2);
    panel.Add("Language", [&debug] { debug.toggleLanguage(); });
    panel.Add("Campaign link", [&debug] { debug.sendFakeCampaignLink(); });
    panel.Add("Canned reply", [&debug] { debug.parseJson(); });
    panel.Add("User query", [&debug] { debug.clickGraphQLButton(); });
}

void AddStatusButtons(DebugPanel& panel, SceneObject& screen)
{
    auto& debug = screen.Add<GamesStatusDebug>();
    AddSkipButtons(panel, "Complete a game", debug);
    // The labels name the games that are left to play, so "ZB, DF" completes only PX.
    panel.BeginGroup("Still to be played", 3);
    panel.Add("PX", [&debug] { debug.DEBUG_PX_Locked(); });
    panel.Add("ZB", [&debug] { debug.DEBUG_ZB_Locked(); });
    panel.Add("DF", [&debug] { debug.DEBUG_DF_Locked(); });
    panel.Add("ZB, DF", [&debug] { debug.DEBUG_ZB_DF_Locked(); });
    panel.Add("PX, DF", [&debug] { debug.DEBUG_PX_DF_Locked(); });
    panel.Add("PX, ZB", [&debug] { debug.DEBUG_PX_ZB_Locked(); });
    panel.Add("All", [&debug] { debug.DEBUG_AllLocked(); });
    panel.Add("None", [&debug] { debug.DEBUG_NoneLocked(); });
}

void AddIntroButtons(DebugPanel& panel, SceneObject& screen)
{
    auto& debug = screen.Add<IntroDebug>();
    panel.BeginGroup("Try out", 1);
    panel.Add("Login link", [&debug] { debug.pressedURL(); });
}

// Comes after the screen's own groups, which leaves the Close button at the end of the card. The
// handlers may keep the pointers to the scene names, since string literals live as long as the
// program.
void AddSharedButtons(DebugPanel& panel)
{
    panel.BeginGroup("Show", 2);
    for (const char* name : {"Landing", "GamesStatus", "Intro_Vertical"})
        panel.Add(name, [name] { SceneLoader::Load(name); });
    panel.Add("Frame time", ToggleFrameTime);
    panel.AddCloseButton();
}

// Returns without effect if the scene has no such controller. If it has one, the scene also needs
// an object named "Canvas".
template <class Controller>
void AddPanelFor(void (*addOwnButtons)(DebugPanel&, SceneObject& screen))
{
    const auto* controller = Scene::FindFirst<Controller>();
    if (!controller)
        return;
    DebugPanel panel(HolderOn(*Ref(Scene::Find("Canvas"))));
    addOwnButtons(panel, controller->Object());
    AddSharedButtons(panel);
}

} // namespace

void AddDebugButtons()
{
    AddPanelFor<Controller_IntroVertical>(AddIntroButtons);
    AddPanelFor<Controller_Landing>(AddLandingButtons);
    AddPanelFor<Controller_GamesStatus>(AddStatusButtons);
    AddPanelFor<Controller_Zelmos>(AddStatusButtons);
}

} // namespace zelmo
