/*
 * Builds what is laid over the room during a level: the bar at the top, the prompt, the help
 * popup, the time-up banner, and templates for the bonus feedback and two panels. All of it shares
 * the UI sorting layer, so the depths below decide what covers what. Where a builder adds a script
 * such as `Timer`, the children are made first and the script follows.
 */
#include "restaurant/scenes/Hud.h"

#include "engine/scene/Scene.h"
#include "restaurant/floor/Station.h"
#include "restaurant/hud/BonusFeedback.h"
#include "restaurant/hud/HelpPopup.h"
#include "restaurant/hud/LevelComplete.h"
#include "restaurant/hud/LevelDisplay.h"
#include "restaurant/hud/ServiceMeter.h"
#include "restaurant/hud/StationReveal.h"
#include "restaurant/hud/Timer.h"
#include "restaurant/scenes/FloorPlan.h"
#include "restaurant/scenes/FloorTemplates.h"
#include "restaurant/scenes/Flourishes.h"

namespace zelmo::tepanyo {

namespace {

// An ordering customer comes after the feedback, which must never cover a face that is being read.
constexpr Depth BarDepth{sorting::UI, 0};
// The gaps leave room for the steps added further down. The bar uses 0 and 1, the feedback 3 and
// 4, the prompt 15 and 16, so the pieces of two groups never mix.
constexpr Depth FeedbackDepth{sorting::UI, 3};
constexpr Depth PromptDepth{sorting::UI, 15};
constexpr Depth HelpDepth{sorting::UI, 30};
constexpr Depth BannerDepth{sorting::UI, 40};
// A panel's pieces take 50 to 54, above every other group here. A new group that must stay beneath
// the panels has to end below 50.
constexpr Depth PanelDepth{sorting::UI, 50};

// Half the height is 2.6, so the banner at 2.3 and the title at 2.38 lie close to the upper edge.
constexpr Vec2 PanelSize{7.4F, 5.2F};
constexpr float RevealedStationScale = 1.7F;

void AddLevelDisplay(SceneObject& ui)
{
    auto& display = AddChildAt(ui, "LevelDisplay", plan::LevelDisplayPlace);
    AddLettering(display, "Title", {0.28F, Cream, Box(-0.22F, 0, 0.95F, 0.45F)}, BarDepth);
    AddLettering(display, "Text", {0.36F, Gold, Box(0.44F, 0, 0.34F, 0.5F)}, BarDepth);
    display.Add<LevelDisplay>();
}

void AddServiceMeter(SceneObject& ui)
{
    auto& meter = AddChildAt(ui, "ServiceMeter", plan::ServiceMeterPlace);
    AddBoard(meter, "plaque", {3.5F, 0.44F}, BarDepth);
    AddLettering(meter, "NumServedText", {0.26F, Cream, Box(-0.9F, 0, 1.45F, 0.4F)}, BarDepth + 1);
    AddStars(meter.AddChild("AverageSatisfactionMeter"), {0.8F, 0}, 1.6F, BarDepth + 1);
    meter.Add<ServiceMeter>();
}

void AddTimer(SceneObject& ui)
{
    auto& timer = AddChildAt(ui, "Timer", plan::TimerPlace);
    AddPicture(AddChildAt(timer, "Clock", {-0.36F, 0}), SignArt("clock"), BarDepth);
    auto& text = AddLettering(timer, "Text", {0.32F, Cream, Box(-0.12F, 0, 0.72F, 0.45F)}, BarDepth);
    // Set to the left so that the start of the text stays put while its width changes.
    text.style.align = TextAlign::Left;
    timer.Add<Timer>();
}

void AddPickPrompt(SceneObject& ui)
{
    // The view reaches half its height above the middle, so a whole height up is out of sight: in
    // a view 10 high the edge is at 5 and the prompt at 10.
    auto& prompt = AddChildAt(ui, "PickEmotionDisplay", {0, plan::ViewSize.y});
    AddBoard(prompt, "note", {1.5F, 0.95F}, PromptDepth);
    AddLettering(prompt, "Text", {0.25F, Dark, Box(0, 0.03F, 1.28F, 0.75F)}, PromptDepth + 1);
}

void BuildBonusFeedback(SceneObject& feedback)
{
    // It hangs below its place, clear of the chef or the face there.
    constexpr float Middle = -0.58F;
    // With a height of 0.92 around -0.58, the note spans -1.04 to -0.12 and so lies wholly below
    // the object's place.
    AddBoard(feedback, "note", {1.75F, 0.92F}, FeedbackDepth).At(0, Middle);
    AddLettering(feedback, "FeedbackText", {0.29F, Dark, Box(0, Middle + 0.19F, 1.5F, 0.4F)},
                 FeedbackDepth + 1);

    auto& satisfaction = AddChildAt(feedback, "Satisfaction", {0, Middle - 0.15F});
    const Lettering sign{0.34F, Dark, Box(-0.62F, 0.01F, 0.3F, 0.45F)};
    AddLettering(satisfaction, "PlusOrMinusText", sign, FeedbackDepth + 1).text = '+';
    AddStars(satisfaction, {0.12F, 0}, 1.2F, FeedbackDepth + 1);

    feedback.Add<BonusFeedback>();
    feedback.Add<PopIn>();
    feedback.Add<FloatUp>();
}

/// A panel over the dimmed room, with the texts "Title" and "TapToContinue".
void AddPanelFrame(SceneObject& panel)
{
    // Larger than the view, so that it covers it while the panel springs up.
    auto& veil = AddBoard(panel, "veil", plan::ViewSize * 1.5F, PanelDepth);
    // Needs the `SpriteRenderer` that a board carries.
    veil.Get<SpriteRenderer>()->color.a = VeilOpacity;
    veil.Add<FadeIn>();

    // The frame takes the steps 0, 1, 3 and 4 above `PanelDepth`. Step 2 is left free for the rays
    // of the station panel, which must show over the board but behind the banner.
    AddBoard(panel, "panel", PanelSize, PanelDepth + 1);
    AddPicture(AddChildAt(panel, "Banner", {0, 2.3F}), SignArt("banner"), PanelDepth + 3);
    AddLettering(panel, "Title", {0.44F, White, Box(0, 2.38F, 4.6F, 0.75F)}, PanelDepth + 4);
    auto& tap = AddLettering(panel, "TapToContinue", {0.3F, Red, Box(0, -1.98F, 5.8F, 0.5F)}, PanelDepth + 4);
    tap.Object().Add<Throb>();
    panel.Add<PopIn>();
}

void BuildLevelComplete(SceneObject& panel)
{
    AddPanelFrame(panel);
    auto& served = AddChildAt(panel, "CustomersServed", {0, 1.05F});
    AddLettering(served, "Text", {0.6F, Dark, Box(0, 0, 6, 0.9F)}, PanelDepth + 4);

    auto& satisfaction = AddChildAt(panel, "Satisfaction", {0, -0.8F});
    AddLettering(satisfaction, "Text", {0.34F, Dark, Box(0, 0.9F, 6, 0.55F)}, PanelDepth + 4);
    // Shares its depth with the banner, which lies far enough above it, and stays one step behind
    // the stars and the text.
    AddBoard(satisfaction, "plaque", {4.7F, 1.1F}, PanelDepth + 3);
    AddStars(satisfaction, {0, 0}, 4.2F, PanelDepth + 4);
    panel.Add<LevelComplete>();
}

void BuildStationReveal(SceneObject& panel)
{
    AddPanelFrame(panel);
    auto& rays = AddChildAt(panel, "Rays", {0, 0.1F});
    AddPicture(rays, SignArt("sunburst"), PanelDepth + 2);
    rays.Add<Revolve>();

    // The scale sits on the parent, so all the stations grow alike. Unlike the working stations in
    // the room, none is moved after it is added, so they all share one place.
    auto& stations = AddChildAt(panel, "StationRevealStations", {0, 0.55F}).SetScale(RevealedStationScale);
    for (const Emotion emotion : RealEmotions)
        AddStation(stations, emotion, PanelDepth + 4);
    panel.Add<StationReveal>();
}

} // namespace

// The help popup is not part of "UI" but an object of its own, added by its own call.
void AddHud(Scene& scene)
{
    auto& ui = scene.Add("UI");
    AddLevelDisplay(ui);
    AddServiceMeter(ui);
    AddTimer(ui);
    AddPickPrompt(ui);
}

void AddHelpPopup(Scene& scene)
{
    // Starts at the popup's hidden place, so that building the scene does not yet show it.
    auto& popup = scene.Add("HelpPopup").SetLocalPosition(HelpPopup::HiddenPlace);
    AddBoard(popup, "note", {6.2F, 0.9F}, HelpDepth);
    AddLettering(popup, "HelpText", {0.3F, Dark, Box(0, 0.02F, 5.8F, 0.78F)}, HelpDepth + 1);
    popup.Add<HelpPopup>();
}

void AddTimeUpBanner(SceneObject& controller)
{
    // The picture is a child of the lettering, so only its lower depth, 40 against 41, keeps it
    // behind the words.
    auto& text =
        AddLettering(controller, "TimeUpText", {0.6F, White, Box(0, 0, 4.8F, 0.85F)}, BannerDepth + 1);
    AddPicture(AddChildAt(text.Object(), "Banner", {0, -0.08F}), SignArt("banner"), BannerDepth);
}

Template BonusFeedbackTemplate()
{
    return {"BonusFeedback", BuildBonusFeedback};
}

Template LevelCompleteTemplate()
{
    return {"LevelComplete", BuildLevelComplete};
}

Template StationRevealTemplate()
{
    return {"StationReveal", BuildStationReveal};
}

} // namespace zelmo::tepanyo
