/*
 * Lays out the tutorial as twelve panels on one canvas, each a still likeness of the restaurant at
 * one step of serving a customer. Each function paints its step through a `TutorialStage`, where
 * later calls cover earlier ones, and hooks the step's button to a handler of the controller.
 * Cooking and eating have nothing to tap and so take no controller. All panels start switched off,
 * so building them shows none.
 */
#include "engine/scene/Scene.h"
#include "restaurant/animators/ChefAnimators.h"
#include "restaurant/animators/PropAnimators.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/scenes/Decor.h"
#include "restaurant/scenes/FloorPlan.h"
#include "restaurant/scenes/RestaurantScenes.h"
#include "restaurant/scenes/TutorialStage.h"
#include "restaurant/tutorial/Controller_Tutorial.h"

namespace zelmo::tepanyo {

namespace {

using Tutorial = Controller_Tutorial;

// These places come from the floor plan of the game, so a seat or station moved there moves here
// too.
constexpr Vec2 SeatPlace = plan::SeatPlace(TutorialStage::SeatNumber);
constexpr Vec2 SeatStand = plan::SeatStand(TutorialStage::SeatNumber);
// Uses only the height of the offset, so it meets the customer painted by `Room` as long as the
// offset has no sideways part.
constexpr Vec2 CustomerPlace{SeatPlace.x, SeatPlace.y + Seat::SeatingOffset.y};
constexpr Vec2 StationPlace = plan::StationPlace(Emotion::Happy);
constexpr Vec2 StationStand = plan::StationStand(Emotion::Happy);

constexpr Rect InstructionArea{{0.9F, 1.0F}, {6.2F, 2.8F}};
constexpr Rect InstructionAreaWithButton{{0.9F, 0.4F}, {6.2F, 2.8F}};
constexpr Rect ButtonArea{{2.05F, 0.62F}, {5.05F, 1.38F}};
// The text keeps this much clear, plus a margin of 0.14, above the lower edge of its board. On the
// area with a button that is 0.4 + 0.99 = 1.39, just over the button's top at 1.38. Change the
// three values together.
constexpr float ButtonRoom = 0.85F;
constexpr Rect StationOutline{{-0.76F, -0.97F}, {0.76F, 0.48F}};

/// Where the pointing hand comes from.
constexpr Vec2 FromTheRight{0.95F, -0.35F};
// Counted in half sizes of the target from its centre: -1 would be the left edge, so -0.95 lies
// just within it.
constexpr Vec2 FromTheLeft{-0.95F, -0.35F};
constexpr Vec2 FromAboveRight{0.8F, 0.8F};

// Moves an area given around a thing to where the thing stands: {-0.7, -0.15} to {0.6, 1.9} at {2,
// 1} becomes {1.3, 0.85} to {2.6, 2.9}.
Rect At(Vec2 place, const Rect& area)
{
    return {place + area.min, place + area.max};
}

/// The room, with the customer waiting for the waiter.
void SetScene(TutorialStage& stage, std::string_view pose, Vec2 waiterPlace, std::string_view facing)
{
    // The order is that of painting: the meter must follow the customer, and the stations come
    // last, in front of the waiter.
    stage.Room(pose);
    stage.Patience(CustomerPlace + plan::MeterOffset);
    stage.Waiter(waiterPlace, facing);
    stage.Stations();
}

/// The room, with the waiter at the customer's seat.
void SetSceneAtSeat(TutorialStage& stage, std::string_view pose, std::string_view facing)
{
    stage.Room(pose);
    stage.Waiter(SeatStand, facing);
    stage.Stations();
}

void Animate(SceneObject& picture, std::string sheet, std::string prefix, int lastPicture, float delay)
{
    auto& animator = picture.Add<ChefSimpleAnimator>();
    animator.spriteGroupName = std::move(sheet);
    animator.spritePrefix = std::move(prefix);
    // As counting starts at 1, the number of frames equals the last picture's number: 2 plays
    // "Eating_1" and "Eating_2".
    animator.spriteStartFrame = 1;
    animator.spriteFrameCount = lastPicture;
    animator.frameDelay = delay;
}

// The stage is taken by value, here and in the other steps. It holds only a reference to its
// panel, so a copy paints onto the same one.
void AddWelcome(TutorialStage stage, Tutorial& tutorial)
{
    const auto addExample = [&stage](std::string_view look, Emotion emotion, float x) {
        stage.CloseUp(look, fmt::format("{}_100", EmotionName(emotion)), {x, 0.35F}, 0.74F);
        stage.Station(emotion, {x, -1.85F});
    };
    // Comes before the examples, so that it dims the room behind them and leaves them bright.
    stage.Veil();
    addExample("HispanicFemale1", Emotion::Happy, -2.6F);
    addExample("AsianMale4", Emotion::Sad, 0);
    addExample("WhiteMale1", Emotion::Angry, 2.6F);
    stage.Instruction(Box(0, 2.8F, 8.4F, 1.3F));
    stage.LabelledButton("Button_Next", Box(5.0F, -2.85F, 2.2F, 0.86F))
        .OnClick.Add(tutorial, &Tutorial::Tut1ButtonClicked);
}

void AddExploring(TutorialStage stage, Tutorial& tutorial)
{
    SetScene(stage, "Menu", plan::WaiterHome, "Down");
    stage.Instruction(InstructionAreaWithButton, ButtonRoom);
    stage.LabelledButton("Button", ButtonArea).OnClick.Add(tutorial, &Tutorial::Tut1_5ButtonClicked);
    stage.Info("Info_Customer", {-3.6F, 2.45F}, Box(-5.15F, 2.1F, 2.4F, 1.4F));
    stage.Info("Info_CustomerSatisfaction", {-1.85F, 0.97F}, Box(-0.55F, 1.95F, 2.6F, 1.3F));
    stage.Info("Info_LevelTimer", {4.85F, 3.22F}, Box(2.75F, 3.2F, 3.4F, 0.76F));
    stage.Info("Info_Waiter", {-0.85F, 0}, Box(-2.75F, -0.15F, 3.0F, 1.1F));
    stage.Info("Info_Sink", {4.85F, -0.6F}, Box(2.9F, -0.75F, 3.1F, 1.0F));
    stage.Info("Info_AnyMood", {-5.46F, -2.2F}, Box(-4.4F, -1.3F, 3.7F, 1.1F));
    stage.Info("Info_Stations", {1.85F, -2.95F}, Box(4.1F, -2.95F, 3.7F, 1.0F));
}

void AddMeetingTheWaiter(TutorialStage stage, Tutorial& tutorial)
{
    SetScene(stage, "Menu", plan::WaiterHome, "Down");
    // The place lies near the waiter's feet, so the area reaches 0.15 below it but 1.9 above.
    stage.Highlight(At(plan::WaiterHome, {{-0.7F, -0.15F}, {0.6F, 1.9F}}));
    stage.Instruction(InstructionAreaWithButton, ButtonRoom);
    stage.LabelledButton("Button", ButtonArea).OnClick.Add(tutorial, &Tutorial::Tut2ButtonClicked);
}

// Returns the button with no handler yet, because ordering and serving share this target but call
// different ones.
Button& AddCustomerTarget(TutorialStage& stage)
{
    stage.Instruction(InstructionArea);
    return stage.Target(At(CustomerPlace, {{-0.8F, -1.0F}, {0.8F, 1.1F}}), FromTheRight);
}

// The dish and the area to tap share one place, so they cannot drift apart. The caller chooses a
// full or an empty dish.
Button& AddDishTarget(TutorialStage& stage, Vec2 place, int picture, Vec2 handSide)
{
    stage.Dish(place, picture);
    stage.Instruction(InstructionArea);
    return stage.Target(At(place, {{-0.75F, -0.4F}, {0.75F, 0.5F}}), handSide);
}

void AddTakingTheOrder(TutorialStage stage, Tutorial& tutorial)
{
    SetScene(stage, "Menu", plan::WaiterHome, "DownLeft");
    AddCustomerTarget(stage).OnClick.Add(tutorial, &Tutorial::Tut3ButtonClicked);
}

void AddChoosingTheDish(TutorialStage stage, Tutorial& tutorial)
{
    // Lowered by the same drop as a customer who orders in the game.
    const Vec2 closeUp = CustomerPlace - Vec2(0, Customer::OrderingDrop);
    // The size repeats that of the prompt in Hud.cpp, 1.5 by 0.95. Change both together to keep
    // the likeness.
    const Rect prompt = Rect::Around(closeUp + Vec2(2, 0.3F), {1.5F, 0.95F});
    // The empty pose leaves out the seated customer, who would otherwise be seen twice: on her
    // chair and in the close-up.
    SetSceneAtSeat(stage, "", "Up");
    stage.CloseUp(TutorialStage::Look, "Happy_100", closeUp);
    stage.Board("Prompt", "note", prompt);
    stage.Label("Text_PickTheDish", Insets::All(0.1F).Inside(prompt), 0.25F, Dark);
    stage.Instruction(InstructionArea);
    stage.Target(At(StationPlace, StationOutline), FromAboveRight)
        .OnClick.Add(tutorial, &Tutorial::Tut4ButtonClicked);
}

void AddCooking(TutorialStage stage)
{
    SetScene(stage, "Neutral", StationStand, "DownLeft");
    // This animator keeps its own default frames, unlike those set up by `Animate`.
    stage.Picture("Chef", Sprite::Load("restaurant/ChefAnim", "ChefAnim_0"), StationPlace)
        .Object()
        .Add<ChefSimpleAnimator>();
    stage.Instruction(InstructionArea);
}

void AddPickingUp(TutorialStage stage, Tutorial& tutorial)
{
    SetScene(stage, "Neutral", StationStand, "DownLeft");
    // Here the hand comes from the upper left. The target is 1.5 by 0.9, so {-0.6, 0.9} puts it
    // 0.45 to the left of the centre and about 0.4 above it.
    AddDishTarget(stage, StationPlace + plan::DishOffset, DishAnimator::FullPicture, {-0.6F, 0.9F})
        .OnClick.Add(tutorial, &Tutorial::Tut5ButtonClicked);
}

void AddServing(TutorialStage stage, Tutorial& tutorial)
{
    SetScene(stage, "Neutral", StationStand, "DownRight");
    // Painted after the stations, so that the dish in the waiter's hand is not hidden by the one
    // he stands at.
    stage.Dish(StationStand + plan::HandOffset, DishAnimator::FullPicture);
    AddCustomerTarget(stage).OnClick.Add(tutorial, &Tutorial::Tut6ButtonClicked);
}

void AddEating(TutorialStage stage)
{
    // The pose is the first picture of the animation below, so nothing jumps when it begins.
    SetSceneAtSeat(stage, "Eating_1", "Up");
    auto& dish = stage.Dish(SeatPlace, DishAnimator::FullPicture).Object();
    Animate(dish, DishAnimator::SheetName, "Happy", DishAnimator::EmptyPicture, 0.85F);

    const std::string look = TutorialStage::Look;
    // The dish's parent is the panel, where `Room` has put a "Customer" only because the pose
    // above is not empty. With an empty pose there would be nothing to find here.
    Animate(*dish.Parent()->Find("Customer"), look, look + "_Eating", 2, 0.5F);
    stage.Instruction(InstructionArea);
}

void AddClearing(TutorialStage stage, Tutorial& tutorial)
{
    // No pose, as the customer has left; only her empty dish remains.
    SetSceneAtSeat(stage, "", "Up");
    AddDishTarget(stage, SeatPlace, DishAnimator::EmptyPicture, FromTheRight)
        .OnClick.Add(tutorial, &Tutorial::Tut7ButtonClicked);
}

void AddWashing(TutorialStage stage, Tutorial& tutorial)
{
    SetSceneAtSeat(stage, "", "DownRight");
    stage.Dish(SeatStand + plan::HandOffset, DishAnimator::EmptyPicture);
    stage.Instruction(InstructionArea);
    stage.Target(At(plan::SinkPlace, {{-0.7F, -0.95F}, {0.58F, 0.72F}}), FromTheLeft)
        .OnClick.Add(tutorial, &Tutorial::Tut8ButtonClicked);
}

void AddFarewell(TutorialStage stage, Tutorial& tutorial)
{
    // Room and waiter come before the veil and are dimmed, while the stations after it stay
    // bright, so the ring draws the eye to one of them.
    stage.Room("");
    stage.Waiter(plan::SinkStand, "Right");
    stage.Veil();
    stage.Stations();
    stage.Highlight(At(plan::StationPlace(Emotion::MAX), StationOutline));
    // The board's lower edge is at -1.45. Room of 1.3 and the margin of 0.14 end the text at about
    // -0.01, clear of the buttons, whose tops are at -0.22.
    stage.Instruction(Box(0, 0.5F, 8, 3.9F), 1.3F);
    stage.LabelledButton("Button_Restart", Box(-1.8F, -0.65F, 3.2F, 0.86F), ButtonKind::Secondary)
        .OnClick.Add(tutorial, &Tutorial::RestartButtonClicked);
    stage.LabelledButton("Button_Play", Box(1.8F, -0.65F, 3.2F, 0.86F))
        .OnClick.Add(tutorial, &Tutorial::Tut9ButtonClicked);
}

} // namespace

void BuildTutorial(Scene& scene)
{
    AddRoom(scene);
    // Made before the panels, since their buttons are bound to it.
    auto& tutorial = scene.Add("TutorialController").Add<Tutorial>();
    auto& canvas = AddCanvas(scene, Orientation::Landscape);
    // The number becomes part of the panel's name: "4_5" gives "Tutorial_Panel_4_5".
    AddWelcome({canvas, "1"}, tutorial);
    AddExploring({canvas, "1_5"}, tutorial);
    AddMeetingTheWaiter({canvas, "2"}, tutorial);
    AddTakingTheOrder({canvas, "3"}, tutorial);
    AddChoosingTheDish({canvas, "4"}, tutorial);
    AddCooking({canvas, "4_5"});
    AddPickingUp({canvas, "5"}, tutorial);
    AddServing({canvas, "6"}, tutorial);
    AddEating({canvas, "6_5"});
    AddClearing({canvas, "7"}, tutorial);
    AddWashing({canvas, "8"}, tutorial);
    AddFarewell({canvas, "9"}, tutorial);
}

} // namespace zelmo::tepanyo
