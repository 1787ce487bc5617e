#pragma once

#include "core/widgets/Widgets.h"
#include "restaurant/Emotion.h"

namespace zelmo::tepanyo {

/// Paints a likeness of the restaurant onto one panel of the tutorial, from the back to the front. It takes
/// places and sizes in world units, so that everything stands where it will in the game.
class TutorialStage {
public:
    /// The seat of the tutorial's one customer, and her look.
    static constexpr int SeatNumber = 2;
    static constexpr auto Look = "WhiteFemale1";

    TutorialStage(SceneObject& canvas, std::string_view number);

    /// The counter, the sink and the bar at the top. A customer in that pose sits there, unless it is empty.
    void Room(std::string_view customerPose);
    void Stations();
    void Station(Emotion emotion, Vec2 place);
    void Waiter(Vec2 place, std::string_view facing);
    void Patience(Vec2 place, float scale = 1);
    /// A face on its card, as when a customer orders.
    void CloseUp(std::string_view look, std::string_view pose, Vec2 place, float scale = 1);
    Image& Dish(Vec2 place, int picture);
    /// Dims all that has been painted so far.
    void Veil();

    Image& Picture(std::string name, Sprite sprite, Vec2 place, float scale = 1);
    Image& Board(std::string name, std::string_view art, const Rect& area);
    Text& Label(std::string name, const Rect& area, float size, Color color);
    /// "Popup_Text" on a board, above the room left for buttons.
    void Instruction(const Rect& area, float buttonRoom = 0);
    Button& LabelledButton(std::string name, const Rect& area, ButtonKind kind = ButtonKind::Primary);
    /// A ring around an area.
    void Highlight(const Rect& area);
    /// "Button": a ringed area to tap, at which a hand points from that direction.
    Button& Target(const Rect& area, Vec2 handSide);
    /// A question mark that shows and hides the note of that name.
    void Info(const std::string& name, Vec2 badgePlace, const Rect& noteArea);

private:
    void TopBar();

    SceneObject& panel;
};

} // namespace zelmo::tepanyo
