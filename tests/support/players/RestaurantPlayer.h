#pragma once

#include "engine/scene/Random.h"
#include "restaurant/Emotion.h"
#include "support/Phone.h"

#include <map>

namespace zelmo {

class Customer;
class Dish;

/// Plays Tepanyo by looking at the screen and touching it, at the pace of a practised person.
class RestaurantPlayer {
public:
    enum class Skill {
        Good,     ///< reads every face right
        Careless, ///< picks dishes at random
    };

    explicit RestaurantPlayer(Phone& phone, Skill skill = Skill::Good) : phone(phone), skill(skill) {}

    /// Each of these says whether it got there. This one plays from the tutorial or a level until the game
    /// leaves its last level.
    [[nodiscard]] bool PlayGame();
    /// From the first panel to the first level.
    [[nodiscard]] bool PlayTutorial();
    /// Until the level-end panel shows.
    [[nodiscard]] bool PlayLevel();
    /// Taps the level-end panel away.
    [[nodiscard]] bool LeaveLevel();

    /// Makes one move in a level, or waits a moment when there is none to make.
    void Move();

    /// Taps the middle of the object's tap area.
    void Tap(const SceneObject& object);
    void TapStation(Emotion emotion);

    /// The emotion of the face on the screen.
    static Emotion ReadFace(const Customer& customer);

private:
    void ChooseDish(const Customer& customer);
    SceneObject* NextTarget() const;
    SceneObject& RecipientOf(const Dish& dish) const;

    Phone& phone;
    Skill skill;
    RandomStream whim{7};
    std::map<int, Emotion> orders; ///< by customer id
};

} // namespace zelmo
