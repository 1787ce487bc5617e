/*
 * Runs a puzzle in which a press flips the lights beside the button, and the board is solved when
 * all are lit.
 */
#include "shell/opening/LightsPuzzle.h"

#include "engine/scene/Random.h"
#include "engine/ui/Image.h"

namespace zelmo {

void LightsPuzzle::clickButton(int buttonNumber)
{
    if (buttonNumber >= 1 && buttonNumber <= Side * Side) {
        // Buttons count from 1, row by row. With a `Side` of 3, button 6 is column 2, row 1; its
        // right neighbour would be column 3, which `ToggleAt` ignores. The pressed light itself
        // does not change.
        const int column = (buttonNumber - 1) % Side;
        const int row = (buttonNumber - 1) / Side;
        ToggleAt(column, row - 1);
        ToggleAt(column, row + 1);
        ToggleAt(column - 1, row);
        ToggleAt(column + 1, row);
    }
    const bool solved = std::ranges::all_of(lights, [](const auto& light) { return light->color == Lit; });
    Log::Info("Is board fully lit? {}", solved ? "True" : "False");
    if (solved)
        resetButton->SetActive(true);
}

/// It is scrambled from the lit board by moves, so it can always be solved.
void LightsPuzzle::resetGame()
{
    constexpr int ScrambleMoves = 10;
    for (int index = 0; index < Side * Side; ++index)
        if (lights[index]->color != Lit)
            ToggleAt(index % Side, index / Side);
    for (int move = 0; move < ScrambleMoves; ++move)
        clickButton(Random::Integer(1, Side * Side + 1));
    // The scrambling goes through `clickButton`, which may show this button if the board is lit in
    // passing, so it is hidden last.
    resetButton->SetActive(false);
    Log::Info("Game is reset");
}

void LightsPuzzle::ToggleAt(int column, int row)
{
    if (column < 0 || column >= Side || row < 0 || row >= Side)
        return;
    Image& light = *lights[row * Side + column];
    light.color = light.color == Off ? Lit : Off;
    light.Object().Find("Bulb")->SetActive(light.color == Lit);
}

} // namespace zelmo
