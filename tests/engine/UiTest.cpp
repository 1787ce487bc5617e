/*
 * Checks the user interface by building small canvases, touching them through a simulated phone
 * and reading back edges, clicks, text or pixels. The fixture's helpers add boxes, buttons, fields
 * and lists; each button they add writes its name into one shared list of clicks, so a test sees
 * which were clicked and in what order. Positions are in pixels on a screen of 1280 by 720 with y
 * going up, and a button put straight on the canvas is centred. The last test builds phones of its
 * own and compares whole screenshots.
 */
#include "engine/draw/Bitmap.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sheet.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/CountedArt.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 ScreenCentre{640, 360};

/// A canvas on which a unit is a pixel.
class Ui : public testing::Test {
protected:
    static UiRect& AddBox(SceneObject& parent, std::string name, Vec2 size = {})
    {
        return UiRect::Of(parent.AddChild(std::move(name))).Sized(size.x, size.y);
    }

    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 size = {200, 100})
    {
        auto& button = AddBox(parent, name, size).Object().Add<Button>();
        button.OnClick.Add(phone, [this, name] { clicks.push_back(name); });
        return button;
    }

    static TextField& AddField(SceneObject& parent, std::string name)
    {
        return AddBox(parent, std::move(name), {200, 50}).Object().Add<TextField>();
    }

    static ScrollView& AddList(SceneObject& parent, Vec2 size, ScrollAxis axis = ScrollAxis::Vertical)
    {
        SceneObject& view = AddBox(parent, "List", size).Object();
        SceneObject& content = view.AddChild("Content");
        if (axis == ScrollAxis::Vertical)
            content.Add<ColumnLayout>();
        else
            content.Add<RowLayout>();
        return view.Add<ScrollView>(content, axis);
    }

    // Twenty buttons of 200 by 100 make a content 2000 high in a column, or 4000 wide in a row,
    // far more than a list shows.
    void AddButtons(ScrollView& list, const std::string& prefix)
    {
        for (int index = 0; index < 20; ++index)
            AddButton(list.Content(), prefix + std::to_string(index));
    }

    /// Left, bottom, right and top.
    std::array<long, 4> Edges(std::string_view path) const
    {
        const Rect box = UiRect::Of(phone.Object(path)).ScreenBounds();
        return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.max.x),
                std::lround(box.max.y)};
    }

    // Asked before the release, as the press counts as new only in its own frame. A button under
    // the pixel takes the touch, and the press and release together click it.
    bool GameGetsTouchAt(Vec2 pixel)
    {
        phone.Press(pixel);
        const bool reached = Input::PointerWentDown();
        phone.Release();
        return reached;
    }

    Phone phone{[](Scene& scene) { scene.Add("Canvas").Add<Canvas>(); }};
    SceneObject& canvas = phone.Object("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(Ui, BoxesFollowAnchorsTheCanvasScaleAndTheirObject)
{
    // Twice the pixels per unit. The bar's right edge is (640 - 20) * 2 = 1240, its top (360 - 5)
    // * 2 = 710, and its bottom lies 80 pixels lower.
    canvas.Get<Canvas>()->referenceSize = {640, 360};
    AddBox(canvas, "Bar").DockTop(40, {.left = 10, .top = 5, .right = 20});
    SceneObject& corner = AddBox(canvas, "Corner").Place(anchor::BottomRight, {-10, 10}, {100, 50}).Object();
    EXPECT_THAT(Edges("Bar"), ElementsAre(20, 630, 1240, 710));
    EXPECT_THAT(Edges("Corner"), ElementsAre(1060, 20, 1260, 120));

    // The box halves about its centre at 1160, 70, and then moves 100 units, or 200 pixels, to the
    // left.
    corner.SetScale(0.5F).At(-100, 0);
    EXPECT_THAT(Edges("Corner"), ElementsAre(910, 45, 1010, 95));
}

TEST_F(Ui, NestedLayoutsFitTheirActiveContent)
{
    SceneObject& column = AddBox(canvas, "Column").Place(anchor::BottomLeft, {}, {320, 0}).Object();
    column.Add<ColumnLayout>(LayoutStyle{.spacing = 10, .padding = Insets::All(10)});
    SceneObject& row = column.AddChild("Row").Add<RowLayout>(LayoutStyle{.spacing = 20}).Object();
    AddBox(row, "Fixed", {40, 30});
    // Takes what the row has left: 320 less two paddings of 10, the fixed 40 and the spacing of 20
    // is 240, from 70 to 310.
    AddBox(row, "Rest").Grow();
    AddBox(column, "Hidden", {0, 500}).Object().SetActive(false);
    SceneObject& grid = column.AddChild("Grid").Add<GridLayout>(2).Object();
    for (const char* name : {"A", "B", "C"})
        AddBox(grid, name, {0, 50});

    // The height is 10 + 30 + 10 + 100 + 10 = 160: paddings, row, one spacing and a grid of two
    // rows. The hidden box adds neither its 500 nor a second spacing.
    EXPECT_THAT(Edges("Column"), ElementsAre(0, 0, 320, 160));
    EXPECT_THAT(Edges("Rest"), ElementsAre(70, 120, 310, 150));
    EXPECT_THAT(Edges("B"), ElementsAre(160, 60, 310, 110));
    EXPECT_THAT(Edges("C"), ElementsAre(10, 10, 160, 60));
}

TEST_F(Ui, AColumnThatIsTooShortCutsWhatShrinksToOneHeight)
{
    SceneObject& column = AddBox(canvas, "Column").Place(anchor::BottomLeft, {}, {300, 400}).Object();
    column.Add<ColumnLayout>();
    for (const auto& [name, height] : {std::pair{"Tall", 500}, {"Short", 60}, {"Medium", 200}}) {
        SceneObject& item = column.AddChild(name).Add<ColumnLayout>().Object();
        UiRect::Of(item).Shrink();
        AddBox(item, "Content", Vec2(0, height));
    }
    AddBox(column, "Fixed", {0, 100}).Shrink();

    // The 300 units that the fixed box leaves: the short one keeps its 60, the two others get 120 each.
    EXPECT_THAT(Edges("Tall"), ElementsAre(0, 280, 300, 400));
    EXPECT_THAT(Edges("Short"), ElementsAre(0, 220, 300, 280));
    EXPECT_THAT(Edges("Medium"), ElementsAre(0, 100, 300, 220));
    EXPECT_THAT(Edges("Fixed"), ElementsAre(0, 0, 300, 100));
}

TEST_F(Ui, TextWrapsGrowsShrinksAndReportsOverflow)
{
    auto& text = canvas.AddChild("Text").Add<Text>("several words here", 20);
    text.Box().Place(anchor::Centre, {}, {90, 0});
    EXPECT_EQ(text.WrappedLines().size(), 3U);
    EXPECT_FLOAT_EQ(text.Box().CurrentSize().y, 75);

    text.Box().Sized(90, 40);
    EXPECT_THAT(phone.OverflowingTexts(), IsEmpty());
    text.shrinkToFit = false;
    EXPECT_THAT(phone.OverflowingTexts(), ElementsAre("Canvas/Text"));
}

TEST_F(Ui, OnlyTheFrontMostTouchableWidgetGetsATouch)
{
    auto& front = Scene::Current().Add("Front").Add<Canvas>();
    front.order = -1;
    Button& other = AddButton(front.Object(), "OnOtherCanvas");
    AddButton(canvas, "Lower");
    Button& upper = AddButton(canvas, "Upper");
    canvas.AddChild("Picture").Add<Image>(White);
    canvas.AddChild("Label").Add<Text>("over everything", 20);

    EXPECT_TRUE(GameGetsTouchAt({10, 10}));
    // The picture and the label on top let the touch through to the upper button, which is clicked
    // by it: the first entry in the clicks.
    EXPECT_FALSE(GameGetsTouchAt(ScreenCentre));
    EXPECT_THROW(phone.Tap("Lower"), std::runtime_error);
    upper.Object().SetScale(0);
    phone.Tap("Lower");
    front.order = 1;
    phone.TapAt(ScreenCentre);
    // A button that is not interactable is not clicked, but it still keeps the touch from what is
    // behind it.
    other.interactable = false;
    EXPECT_FALSE(GameGetsTouchAt(ScreenCentre));
    front.Object().Add<TouchShield>();
    EXPECT_FALSE(GameGetsTouchAt({10, 10}));

    EXPECT_THAT(clicks, ElementsAre("Upper", "Lower", "OnOtherCanvas"));
}

TEST_F(Ui, APressIsLostWhenItSlidesOffOrIsInterrupted)
{
    Button& button = AddButton(canvas, "Button");
    // Destroying comes last, because every pass before it uses the button again.
    const std::function<void()> interruptions[] = {[&] {
                                                       phone.MoveTo({10, 10});
                                                   },
                                                   [&] { phone.SetFocus(false); },
                                                   [&] { button.Object().SetActive(false); },
                                                   [&] { button.Object().Destroy(); }};
    for (const auto& interrupt : interruptions) {
        phone.SetFocus(true);
        button.Object().SetActive(true);
        phone.Press(ScreenCentre);
        EXPECT_TRUE(button.IsPressed());
        interrupt();
        // Gives the interface a frame to notice the interruption before the finger lifts.
        phone.Step();
        phone.Release();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Ui, AToggleOnAWorldCanvasWorksWhileTimeStandsStill)
{
    // 7.2 units fill the height of 720 pixels, so a unit is 100 pixels. The sign's centre is at
    // 840, 460 and its 100 units at a scale of 0.01 are 100 pixels wide: it ends at 890, between
    // the two touches below.
    Scene::Current().Add("Camera").Add<Camera>().orthographicSize = 3.6F;
    auto& sign = Scene::Current().Add("Sign").At(2, 1).SetScale(0.01F).Add<Canvas>(Vec2(100, 100));
    sign.screenOverlay = false;
    auto& toggle = sign.Object().AddChild("Toggle").Add<Toggle>();
    toggle.mark = toggle.Object().AddChild("Mark").SetActive(false);
    Time::SetScale(0);

    EXPECT_TRUE(GameGetsTouchAt({895, 460}));
    phone.TapAt({885, 460});
    EXPECT_TRUE(phone.Shows("Toggle/Mark"));
}

TEST_F(Ui, ADragScrollsInPlaceOfClickingAndAFlingCoastsUntilCaught)
{
    ScrollView& list = AddList(canvas, {300, 400});
    AddButtons(list, "Row");
    EXPECT_TRUE(GameGetsTouchAt({640, 100})) << "what is scrolled out of view takes no touches";

    phone.Press({640, 250});
    // Moving up by 150 pixels scrolls the list by as much; the speed of the move then carries it
    // on after the release.
    phone.MoveTo({640, 400}, 100ms);
    EXPECT_FLOAT_EQ(list.Offset(), 150);
    phone.Release();
    phone.Run(200ms);
    EXPECT_GT(list.Offset(), 250);
    phone.TapAt(ScreenCentre);
    EXPECT_FALSE(list.IsMoving());
    EXPECT_THAT(clicks, IsEmpty());

    // Far more than the list can scroll; it stops at 2000 of content less 400 of view.
    phone.Wheel(ScreenCentre, -100);
    phone.Run(1s);
    EXPECT_FLOAT_EQ(list.Offset(), 1600);
    for (SceneObject* row : list.Content().Children())
        row->SetActive(row->name == "Row0");
    EXPECT_THAT(Edges("Row0"), ElementsAre(540, 460, 740, 560));
}

TEST_F(Ui, NestedListsEachTakeTheirOwnDirection)
{
    ScrollView& page = AddList(canvas, {500, 400});
    AddButtons(page, "Row");
    ScrollView& strip = AddList(page.Content(), {0, 150}, ScrollAxis::Horizontal);
    AddButtons(strip, "Cell");

    phone.Tap("Cell12");
    const float stripOffset = strip.Offset();
    // 100 down but only 10 sideways, so the drag belongs to the page and the strip stays.
    phone.Drag({640, 200}, {650, 100});
    EXPECT_EQ(strip.Offset(), stripOffset);
    phone.Tap("Row1");
    EXPECT_THAT(clicks, ElementsAre("Cell12", "Row1"));
}

TEST_F(Ui, AFieldEditsWholeCharactersWithinItsLimit)
{
    TextField& field = AddField(canvas, "Field");
    field.characterLimit = 6;
    phone.Fill("Field", "añ游");
    // The caret moves over 游 and the backspace takes the whole ñ, both of its bytes. Two
    // characters are left, so the limit of 6 lets in four of the pasted ones, without the line
    // break.
    phone.PressKey(Key::Left);
    phone.PressKey(Key::Backspace);
    Clipboard::SetText("1\r\n2345678");
    phone.PressKey({.key = Key::V, .control = true});
    EXPECT_EQ(field.text, "a1234游");

    phone.Fill("Field", "אבג");
    // In Hebrew the caret after the last letter stands at the left, so the right arrow goes back
    // over it and delete removes it.
    phone.PressKey(Key::Right);
    phone.PressKey(Key::Delete);
    EXPECT_EQ(field.text, "אב");
    field.masked = true;
    EXPECT_EQ(phone.TextOf("Field"), "••");

    // The caret still stands behind the text that was just cleared, and the backspace has to cope
    // with that.
    field.text.clear();
    phone.PressKey(Key::Backspace);
    phone.Type("end");
    phone.TapAt({545, 360});
    phone.Type("the");
    EXPECT_EQ(field.text, "theend");
}

TEST_F(Ui, TheFocusMovesThroughAFormAndIsKeptInView)
{
    ScrollView& form = AddList(canvas, {300, 400});
    TextField& first = AddField(form.Content(), "First");
    AddField(form.Content(), "Disabled").interactable = false;
    AddButtons(form, "Row");
    TextField& last = AddField(form.Content(), "Last");
    last.OnSubmit.Add(phone, [&] { clicks.push_back(last.text); });

    phone.Tap("First");
    // Enter goes to the next field that can be edited, past the disabled one and the buttons.
    phone.PressKey(Key::Enter);
    phone.Type("secret");
    phone.Run(1s);
    EXPECT_TRUE(last.Box().VisibleScreenBounds());
    // With no field after it, enter submits and closes the keyboard, whereas tab below goes round
    // to the first.
    phone.PressKey(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("secret"));
    EXPECT_FALSE(Input::TextEntry());

    phone.Tap("Last");
    phone.PressKey(Key::Tab);
    EXPECT_TRUE(first.HasFocus());
    phone.Back();
    EXPECT_FALSE(Input::BackWentDown() || first.HasFocus()) << "the back key only closes the keyboard";

    phone.Tap("First");
    form.Object().SetActive(false);
    EXPECT_FALSE(Input::TextEntry());
}

TEST_F(Ui, FillOpacityAndMaskShowInThePicture)
{
    canvas.Add<Image>(Black);
    SceneObject& window = AddBox(canvas, "Window", {200, 100}).Object();
    window.Add<UiMask>();
    window.Add<UiGroup>().opacity = 0.5F;
    AddBox(window, "Bar", {400, 100}).Object().Add<Image>(White).fillAmount = 0.5F;

    const Bitmap picture = Engine::Current().Capture();
    // White at half opacity over black. The bar is 400 wide from 440 and half filled, so it ends
    // at 640: 600 is inside it, 680 is past the fill, and 500 is filled but cut off by the window,
    // which begins at 540.
    EXPECT_NEAR(picture.At({600, 360}).r, 0.5, 0.01);
    EXPECT_EQ(picture.At({680, 360}).r, 0);
    EXPECT_EQ(picture.At({500, 360}).r, 0);
}

TEST(Foresight, AForeseenViewShowsNothingWhileHiddenAndLooksTheSameWhenItShows)
{
    const Sheet sheet = Sheet::Parse("rings", R"svg(<svg data-units="1">
        <defs><radialGradient id="rings"><stop stop-color="#f0c"/><stop offset="1" stop-color="#0c6"/></radialGradient></defs>
        <svg id="disc" width="301" height="233"><ellipse cx="150" cy="116" rx="140" ry="110" fill="url(#rings)"/></svg>
    </svg>)svg");
    // The screenshots while the view is hidden and after it shows, foreseeing it or not, with how often its
    // counted picture was rasterised before it showed and after.
    const auto showings = [&](bool foreseeing) {
        const auto art = std::make_shared<const CountedArt>(Vec2(180, 120));
        const Sprite counted(art);
        const auto build = [&](Scene& scene) {
            SceneObject& canvas = scene.Add("Canvas");
            // Twice as large on the screen as in the canvas.
            canvas.Add<Canvas>(Vec2(640, 360));
            SceneObject& view = canvas.AddChild("View").SetActive(false);
            UiRect::Of(view).Sized(400, 300);
            view.AddChild("Disc").Add<Image>(sheet.Find("disc"));
            view.AddChild("Rings").Add<Image>(counted);
            view.AddChild("Label").Add<Text>("Sign up", 40, White);
            if (foreseeing)
                canvas.Get<Canvas>()->foreseen.emplace_back(view);
        };
        Phone phone(EngineOptions{.scenes = {{"Form", build}}, .display = Display::Offscreen});
        // Taken before the frames below, as the number to wait for: once the sprite has no more
        // sharers than this, no thread is still holding its art.
        const long sharers = counted.Sharers();
        // A screenshot draws the frame again: each of these frames is looked at.
        std::vector<std::vector<uint32_t>> pictures;
        for (int frame = 0; frame < 4; ++frame) {
            phone.Step();
            pictures.push_back(phone.Screenshot().pixels);
        }
        StepUntilNoThreadHolds(phone, counted, sharers);
        const int paintsBefore = art->Paints();
        phone.Object("Canvas/View").SetActive(true);
        phone.Step();
        pictures.push_back(phone.Screenshot().pixels);
        return std::tuple(pictures, paintsBefore, art->Paints());
    };

    const auto [foreseen, paintsAhead, paintsForeseeing] = showings(true);
    const auto [notForeseen, paintsNotAhead, paints] = showings(false);
    EXPECT_TRUE(foreseen == notForeseen);
    // Without this, views that never showed at all would pass as alike.
    EXPECT_FALSE(foreseen.front() == foreseen.back());
    // Foreseen, the picture is rasterised once while hidden and not again when it shows; otherwise
    // only on showing.
    EXPECT_EQ(std::tuple(paintsAhead, paintsForeseeing), std::tuple(1, 1));
    EXPECT_EQ(std::tuple(paintsNotAhead, paints), std::tuple(0, 1));
}

} // namespace
} // namespace zelmo
