/*
 * Builds the panel of the reaction game and fills in the references of its `TavikMinigame`. The
 * settings come first, because the number of answers follows from `Choices`. The bubble, answers,
 * home button, timer bar and flash are then added below the panel, which lets the controls find
 * the game among their parents.
 */
#include "core/widgets/Widgets.h"
#include "maze/minigame/TavikButtons.h"
#include "maze/minigame/TavikMinigame.h"
#include "maze/scenes/LevelPieces.h"
#include "maze/scenes/MazeLook.h"

namespace zelmo {
namespace {

using namespace maze_look;

constexpr float PanelRadius = 36;
// Measured from the panel's middle. The bubble, its texts and the instructions are placed relative
// to it, so they move together.
constexpr Vec2 BubblePlace{0, 225};

Image& AddCentred(SceneObject& panel, std::string name, std::string_view sprite, Vec2 place)
{
    Image& image = AddImage(panel, std::move(name), HudSprite(sprite));
    image.Box().Place(anchor::Centre, place, image.sprite.PixelSize());
    return image;
}

Text& AddBubbleText(SceneObject& panel, std::string name, TextRole role, float y, float height)
{
    Text& text = AddLabel(panel, std::move(name), "", {.role = role, .color = Night});
    // The text lies on the panel and not in the bubble, so it does not scale with it, and the game
    // has to show and hide it separately.
    text.Box().Place(anchor::Centre, BubblePlace + Vec2(0, y), {440, height});
    return text;
}

void AddQuestion(SceneObject& panel, TavikMinigame& game)
{
    game.InstructionBubbleBackground = AddCentred(panel, "BubbleBacking", "bubble_backing", BubblePlace);
    game.InstructionBubble = AddCentred(panel, "Bubble", "bubble", BubblePlace - Vec2(0, 12));
    game.InstructionPrefix = AddBubbleText(panel, "Prefix", TextRole::Body, 34, 44);
    game.InstructionPrompt = AddBubbleText(panel, "Prompt", TextRole::Title, -20, 68);
    game.CorrectText = AddBubbleText(panel, "Correct", TextRole::Title, 0, 80);

    game.TavikInstructions = AddLabel(panel, "Instructions", "Reaction_instructions", {.size = 32});
    game.TavikInstructions->Box().Place(anchor::Centre, BubblePlace - Vec2(0, 76), {940, 110});
}

void AddAnswers(SceneObject& panel, TavikMinigame& game)
{
    // There are as many buttons as choices, so `LimitChoices` cuts nothing. Their place here does
    // not matter, since `LayOutButtons` sets it at each `Begin`.
    for (int index = 0; index < game.Choices; ++index) {
        SceneObject& object = AddCentred(panel, fmt::format("Answer{}", index), "answer", {}).Object();
        auto& button = object.Add<TavikButton>();
        button.ButtonLabel = AddLabel(object, "Text", "", {.role = TextRole::Title, .size = 68});
        game.Buttons.emplace_back(button);
    }
}

void AddAnswerTimer(SceneObject& panel)
{
    SceneObject& bar = AddBox(panel, "AnswerTimer").Place(anchor::Bottom, {0, 30}, {600, 14}).Object();
    bar.Add<Image>(Cyan, 7);
    bar.Add<TavikAnswerTimer>();
}

} // namespace

MinigameController& AddReactionGame(SceneObject& canvas)
{
    SceneObject& panel = AddBox(canvas, "Minigame").Place(anchor::Centre, {28, 0}, {1068, 708}).Object();
    panel.SetActive(false).Add<Image>(NightTheme.surface, PanelRadius);
    panel.Add<TouchShield>();
    AddBox(panel, "Frame").Object().Add<Image>(Transparent, PanelRadius).border = {3, NightTheme.outline};

    auto& game = panel.Add<TavikMinigame>();
    game.ButtonTimeMin = 0.8F;
    game.ButtonTimeMax = 1.8F;
    game.AnswerTime = 2.5F;
    game.Choices = 5;
    // With 5 choices the answers stand at x -330, -165, 0, 165 and 330, and at y -150, -30, 10,
    // -30 and -150. The home button is lower, at -190.
    game.ButtonBounds = {{-330, -150}, {330, 10}};
    AddQuestion(panel, game);
    AddAnswers(panel, game);
    game.HomeButton = AddCentred(panel, "Home", "home", {0, -190}).Object().Add<TavikButtonHome>();
    AddAnswerTimer(panel);
    // Added last, so that it lies over the rest of the panel.
    game.FadeImage = AddBox(panel, "Flash").Object().Add<Image>(White, PanelRadius);
    return game;
}

} // namespace zelmo
