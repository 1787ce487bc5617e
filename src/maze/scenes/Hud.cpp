/*
 * Builds the controls that lie over a level and wires them to their components. `AddMazeHud` picks
 * the hint or the skip button, then adds the skip popup, the pause panel with its button, and the
 * mute button. The round buttons go through `AddControl`, which puts an image, a component and a
 * `Button` on one object. Some parts are looked up again by name, so such a name has to change in
 * both places.
 */
#include "core/widgets/Widgets.h"
#include "maze/hud/MuteButton.h"
#include "maze/hud/PauseButton.h"
#include "maze/hud/SkipButtons.h"
#include "maze/hud/SkipLevelPopup.h"
#include "maze/scenes/LevelPieces.h"
#include "maze/scenes/MazeLook.h"

namespace zelmo {
namespace {

using namespace maze_look;

// The offset from the left edge that keeps the help, pause and mute buttons in one column.
constexpr float ColumnX = 20;

/// Adds a round button whose clicks go to the component `Control` on it.
template <class Control>
Control& AddControl(SceneObject& parent, std::string name, std::string_view sprite, Vec2 point, Vec2 offset,
                    void (Control::*onClick)())
{
    Image& image = AddImage(parent, std::move(name), HudSprite(sprite));
    image.Box().Place(point, offset, image.sprite.PixelSize());
    auto& control = image.Object().Add<Control>();
    image.Object().Add<Button>().OnClick.Add(control, onClick);
    return control;
}

/// Adds the button at the bottom left, with the labels "Timer" above it and "Text" below.
template <class Control>
Control& AddHelpButton(SceneObject& canvas, std::string name, std::string_view sprite, std::string key)
{
    constexpr Vec2 LabelSize{124, 40};
    auto& control =
        AddControl(canvas, std::move(name), sprite, anchor::BottomLeft, {ColumnX, 56}, &Control::OnClick);
    Text& timer = AddLabel(control.Object(), "Timer", "", {.role = TextRole::Heading, .color = Amber});
    // Offsets grow upwards: 40 + 2 = 42 lifts the timer above the button, and -40 drops the text
    // below it.
    timer.Box().Place(anchor::Top, {0, LabelSize.y + 2}, LabelSize + Vec2(0, 4));
    Text& text = AddLabel(control.Object(), "Text", std::move(key));
    text.Box().Place(anchor::Bottom, {0, -LabelSize.y}, LabelSize);
    return control;
}

void AddHintButton(SceneObject& canvas)
{
    auto& button = AddHelpButton<HintOrSkipButton>(canvas, "HintButton", "hint", "");
    // `AddHelpButton` made these two labels, and the names must match the ones it gives.
    button.TimerText = button.Object().Find<Text>("Timer");
    button.ButtonText = button.Object().Find<Text>("Text");
    button.ButtonImage = button.Get<Image>();
    button.HintSprite = HudSprite("hint");
    button.SkipSprite = HudSprite("skip");
}

void AddSkipButton(SceneObject& canvas)
{
    auto& button = AddHelpButton<SkipTimerButton>(canvas, "SkipButton", "skip", "Skip");
    button.text = button.Object().Find<Text>("Timer");
}

void AddSkipPopup(SceneObject& canvas)
{
    SceneObject& card = AddPopup(canvas, "SkipPopupPanel", "SkipPopup");
    // At scale 0 the popup covers nothing until something makes it grow.
    SceneObject& panel = card.Parent()->SetScale(0);
    // The panel keeps to the screen, which the card is fitted to; its shade is far larger than the screen,
    // so that its edges are not seen while it grows.
    Image& shade = *panel.Get<Image>();
    // The scrim takes over the shade's colour, so this must come before the shade turns
    // transparent. Negative insets push the edges outwards: at a tenth of full size they still add
    // 640 units on the left and on the right.
    auto& scrim = panel.AddChild("Scrim").Add<Image>(shade.color);
    scrim.Box().Stretch(Insets::Sides(-6400, -3600));
    // As the first child it is drawn behind the card.
    scrim.Object().SetSiblingIndex(0);
    shade.color = Transparent;

    auto& popup = panel.Add<SkipLevelPopup>();
    AddLabel(card, "Text_Skip", "", {.role = TextRole::Title});
    AddLabel(card, "Text_Instructions", "");
    AddButton(card, "StayButton", "").OnClick.Add(popup, &SkipLevelPopup::StayOnLevel);
    AddButton(card, "SkipButton", "", {.kind = ButtonKind::Secondary})
        .OnClick.Add(popup, &SkipLevelPopup::SkipLevel);
    popup.DoNotShowToggle = AddToggle(card, "Toggle", "");
}

/// It hides the board, so that a pause is no time to think.
PauseButtonPopup& AddPausePanel(SceneObject& canvas)
{
    SceneObject& blackout = AddPanel(canvas, "PausePanel", Night);
    AddImage(blackout, "Backdrop", Sprite::Load(BackdropSheet, "board")).Box().Stretch();
    SceneObject& panel = AddBox(blackout, "Panel").Object();
    AddLabel(panel, "Text_Paused", "", {.role = TextRole::Title, .size = 64})
        .Box()
        .Place(anchor::Centre, {0, 160}, {900, 100});
    AddLabel(panel, "Text_PauseInstructions", "").Box().Place(anchor::Centre, {0, -140}, {900, 60});
    return AddControl(panel, "PlayButton", "resume", anchor::Centre, {}, &PauseButtonPopup::OnClicked);
}

void AddPauseButton(SceneObject& canvas)
{
    // The panel comes first, because it is found by name below. The two are tied both ways: the
    // pause button holds the panel, and the resume button holds the pause button.
    PauseButtonPopup& resume = AddPausePanel(canvas);
    auto& pause =
        AddControl(canvas, "PauseButton", "pause", anchor::TopLeft, {ColumnX, -16}, &PauseButton::OnClicked);
    pause.ButtonImage = pause.Get<Image>();
    pause.PauseImage = HudSprite("pause");
    pause.PlayImage = HudSprite("play");
    pause.PauseBlackoutPanel = canvas.Find("PausePanel");
    resume.OriginalButton = pause;
}

void AddMuteButton(SceneObject& canvas)
{
    auto& mute =
        AddControl(canvas, "MuteButton", "sound_on", anchor::TopLeft, {ColumnX, -120}, &MuteButton::OnClick);
    // `MuteImage` is the picture with the sound on, the same one that the button is built with.
    mute.MuteImage = HudSprite("sound_on");
    mute.UnmuteImage = HudSprite("sound_off");
}

} // namespace

void AddMazeHud(SceneObject& canvas, bool withHint)
{
    // Both kinds take the same place at the bottom left, so a level gets one or the other.
    if (withHint)
        AddHintButton(canvas);
    else
        AddSkipButton(canvas);
    AddSkipPopup(canvas);
    AddPauseButton(canvas);
    AddMuteButton(canvas);
}

} // namespace zelmo
