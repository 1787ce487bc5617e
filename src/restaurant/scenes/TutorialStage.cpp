/*
 * Turns places and sizes in world units into pictures, texts and buttons on a canvas panel. Nearly
 * everything goes through `Picture`, `Board` or `Label`, which add a child to the panel and fit it
 * with `Cover`. Children added later lie over earlier ones, so callers must paint from back to
 * front. The things shown are likenesses only: apart from flourishes and buttons, nothing here
 * moves or keeps a state of the game.
 */
#include "restaurant/scenes/TutorialStage.h"

#include "restaurant/animators/PropAnimators.h"
#include "restaurant/animators/WaiterAnimator.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/scenes/Decor.h"
#include "restaurant/scenes/FloorPlan.h"
#include "restaurant/scenes/Flourishes.h"
#include "restaurant/tutorial/Controller_Tutorial.h"

namespace zelmo::tepanyo {

namespace {

// Joins the two measures: lettering of 0.32 becomes 32 on the canvas.
constexpr float CanvasUnitsPerWorldUnit = 100;
constexpr float InstructionSize = 0.32F;
constexpr float NoteSize = 0.22F;
constexpr float BoardMargin = 0.28F;
constexpr Vec2 BadgeTapSize{0.8F, 0.8F};
constexpr float RingMargin = 0.08F;   ///< between a highlighted area and its ring
constexpr float ScreenMargin = 0.04F; ///< kept between a ring and the edge of the screen

// Anchored to the panel's centre, which thus stands for the world's origin. An area from {1, 0} to
// {3, 1} is placed at {200, 50} with a size of 200 by 100.
UiRect& Cover(SceneObject& object, const Rect& area)
{
    return UiRect::Of(object).Place(anchor::Centre, area.Centre() * CanvasUnitsPerWorldUnit,
                                    area.Size() * CanvasUnitsPerWorldUnit);
}

// The text starts empty. The one on the timer is filled in by `TopBar`; the others keep their
// objects' names for whoever supplies the words.
Text& AddText(SceneObject& object, float size, Color color)
{
    auto& text = object.Add<Text>("", size * CanvasUnitsPerWorldUnit, color);
    text.weight = FontWeight::Bold;
    return text;
}

Sprite Art(std::string_view sheet, std::string_view name)
{
    return Sprite::Load(fmt::format("restaurant/{}", sheet), name);
}

// The look names both the sheet and the start of the sprite: "WhiteFemale1" with "Menu" gives
// "WhiteFemale1_Menu" from "restaurant/WhiteFemale1".
Sprite CustomerArt(std::string_view look, std::string_view pose)
{
    return Art(look, fmt::format("{}_{}", look, pose));
}

/// Cut where it would leave the screen once it has swollen to its largest.
Rect KeptOnScreen(const Rect& ring)
{
    // At a largest scale of 1.1, each side moves out by a twentieth of the size: 0.1 for a ring 2
    // wide. This is reckoned from the uncut ring, so a cut one stays a little further inside than
    // it must.
    const Vec2 swell = ring.Size() * ((Throb::LargestScale - 1) / 2);
    const Rect screen = Insets::All(ScreenMargin).Inside(Rect::Around({0, 0}, plan::ViewSize));
    return {glm::max(ring.min, screen.min + swell), glm::min(ring.max, screen.max - swell)};
}

} // namespace

// The panel belongs to the canvas and stays when the stage is gone. It starts switched off, so
// that the steps do not all show at once.
TutorialStage::TutorialStage(SceneObject& canvas, std::string_view number)
    : panel(AddBox(canvas, fmt::format("Tutorial_Panel_{}", number)).Object())
{
    panel.SetActive(false);
}

Image& TutorialStage::Picture(std::string name, Sprite sprite, Vec2 place, float scale)
{
    const Vec2 size = sprite.Size() * scale;
    // Finds the lower left corner that brings the sprite's pivot onto the place. A size of {2, 4}
    // with pivot {0.5, 0.25} at {1, 1} starts at {0, 0}. The same pivot then goes to the
    // rectangle, so that a picture turns and swells about its place.
    const Vec2 corner = place - sprite.Pivot() * size;
    auto& object = panel.AddChild(std::move(name));
    Cover(object, {corner, corner + size}).Pivot(sprite.Pivot());
    // Moved only now, because size and pivot are read from the sprite above.
    return object.Add<Image>(std::move(sprite));
}

Image& TutorialStage::Board(std::string name, std::string_view art, const Rect& area)
{
    return Cover(panel.AddChild(std::move(name)), area).Object().Add<Image>(SignArt(art));
}

Text& TutorialStage::Label(std::string name, const Rect& area, float size, Color color)
{
    return AddText(Cover(panel.AddChild(std::move(name)), area).Object(), size, color);
}

void TutorialStage::Room(std::string_view customerPose)
{
    const Vec2 seat = plan::SeatPlace(SeatNumber);
    // The customer comes before the counter, which has to stand in front of her. `AddEating` finds
    // this picture by the name "Customer".
    if (!customerPose.empty())
        Picture("Customer", CustomerArt(Look, customerPose), seat + Vec2(Seat::SeatingOffset));
    Picture("Counter", RoomArt("counter"), plan::CounterTop);
    Picture("Sink", RoomArt("sink"), plan::SinkPlace);
    TopBar();
}

void TutorialStage::TopBar()
{
    const Vec2 meter = plan::ServiceMeterPlace;
    Board("ServiceMeter", "plaque", Rect::Around(meter, {1.9F, 0.44F}));
    Label("Text_Served", Rect::Around(meter, {1.7F, 0.4F}), 0.26F, Cream);
    Picture("Clock", SignArt("clock"), plan::TimerPlace + Vec2(-0.36F, 0));
    // A fixed text; no time runs in the tutorial.
    Label("Text_Timer", Rect::Around(plan::TimerPlace + Vec2(0.24F, 0), {0.76F, 0.45F}), 0.32F, Cream).text =
        "2:00";
}

void TutorialStage::Stations()
{
    using enum Emotion;
    // Written out by hand, so an emotion added to the game does not appear here by itself.
    for (const Emotion emotion : {MAX, Happy, Sad, Angry, Surprised})
        Station(emotion, plan::StationPlace(emotion));
}

void TutorialStage::Station(Emotion emotion, Vec2 place)
{
    const std::string_view name = EmotionSpriteName(emotion);
    auto& station = Picture(fmt::format("{}Station", name), StationArt(emotion), place).Object();

    const LabelOptions lettering{.color = Dark, .size = 23};
    auto& label =
        AddLabel(station, fmt::format("Text_{}", name), std::string(StationLabelKey(emotion)), lettering);
    label.weight = FontWeight::Bold;
    // Sits 8 canvas units above the lower edge of the station's picture. As its child, the label
    // goes wherever the station is put.
    label.Box().Place(anchor::Bottom, {0, 8}, plan::LabelSize * CanvasUnitsPerWorldUnit);
}

void TutorialStage::Waiter(Vec2 place, std::string_view facing)
{
    // The facing must be spelt as in the sprite's name, such as "DownLeft".
    Picture("Waiter", Art(WaiterAnimator::StandingSheet, fmt::format("Waiter_Stand_{}", facing)), place);
}

void TutorialStage::Patience(Vec2 place, float scale)
{
    Board("Meter", "plaque", Rect::Around(place, PatiencePlaqueSize * scale));
    // Scales the strip from its own width to the one wanted: a strip 4 wide that should measure 1
    // gets 0.25, or 0.5 at a scale of 2.
    Picture("Stars", SignArt("stars"), place, scale * PatienceStarsWidth / StarStripWidth);
}

void TutorialStage::CloseUp(std::string_view look, std::string_view pose, Vec2 place, float scale)
{
    // The face grows by the ordering scale on top of the given one, and the offsets of card and
    // meter grow with it to stay in place around the face. The card's own picture takes only the
    // given scale.
    const float faceScale = Customer::OrderingScale * scale;
    Picture("Card", SignArt("order_card"), place + plan::OrderCardOffset * faceScale, scale);
    Picture("Face", CustomerArt(look, pose), place, faceScale);
    Patience(place + plan::MeterOffset * faceScale, faceScale);
}

Image& TutorialStage::Dish(Vec2 place, int picture)
{
    // The dish is that of `Emotion::Happy`, the station at which the tutorial's order is cooked.
    return Picture("Dish", Art(DishAnimator::SheetName, DishAnimator::getSpriteName(Emotion::Happy, picture)),
                   place);
}

void TutorialStage::Veil()
{
    Board("Veil", "veil", Rect::Around({0, 0}, plan::ViewSize)).color.a = VeilOpacity;
}

void TutorialStage::Instruction(const Rect& area, float buttonRoom)
{
    Board("Popup", "panel", area);
    // The sides get the full margin, top and bottom half of it. Room for buttons is taken from the
    // bottom alone, so the text moves up.
    const Insets margins{BoardMargin, BoardMargin / 2, BoardMargin, BoardMargin / 2 + buttonRoom};
    Label("Popup_Text", margins.Inside(area), InstructionSize, Dark);
}

Button& TutorialStage::LabelledButton(std::string name, const Rect& area, ButtonKind kind)
{
    const bool isPrimary = kind == ButtonKind::Primary;
    auto& object = Board(std::move(name), isPrimary ? "button" : "button_plain", area).Object();
    // The lower inset is larger than the upper one, so the letters sit slightly above the middle.
    auto& label = AddBox(object, "Text").Stretch({16, 4, 16, 9}).Object();
    AddText(label, InstructionSize, isPrimary ? White : Dark);
    return object.Add<Button>();
}

void TutorialStage::Highlight(const Rect& area)
{
    // The negative inset widens the area: 1.6 across becomes 1.76. Only then is it cut to the
    // screen, so that the margin counts too.
    Board("Highlight", "highlight", KeptOnScreen(Insets::All(-RingMargin).Inside(area)))
        .Object()
        .Add<Throb>();
}

Button& TutorialStage::Target(const Rect& area, Vec2 handSide)
{
    Highlight(area);
    auto& hand = Picture("Hand", SignArt("hand"), area.Centre() + handSide * area.Size() / 2.0F).Object();
    // The hand is drawn pointing upwards, as if from below: there the angle is -90 and the turn 0.
    // From the right, {1, 0}, it turns by 90 and points left.
    hand.SetLocalAngle(AngleOf(handSide) + 90).Add<Throb>();
    // Laid last, over ring and hand, and only as large as the area itself. It has no picture of
    // its own.
    return Cover(panel.AddChild("Button"), area).Object().Add<Button>();
}

void TutorialStage::Info(const std::string& name, Vec2 badgePlace, const Rect& noteArea)
{
    // Hidden until its mark is tapped. `PopIn` then plays each time the note is switched on.
    auto& note = Board(name, "note", noteArea).Object().SetActive(false);
    AddText(AddBox(note, "Text").Stretch({12, 6, 12, 11}).Object(), NoteSize, Dark);
    note.Add<PopIn>();

    auto& badge = Cover(panel.AddChild("Button_" + name), Rect::Around(badgePlace, BadgeTapSize)).Object();
    // The icon throbs, not the badge, so the area to tap keeps its size.
    AddImage(badge, "Icon", SignArt("question")).Object().Add<Throb>();
    // The reference to the note stays good because note and mark belong to the same panel.
    badge.Add<Button>().OnClick.Add(note, [&note] { Controller_Tutorial::toggleVisibility(note); });
}

} // namespace zelmo::tepanyo
