#pragma once

#include "engine/scene/PerRun.h"
#include "restaurant/GameController.h"

namespace zelmo {

class CustomerMeter;
class SpriteAnimator;

/// A guest at the counter. It reads the "menu", shows its emotion during its "order", goes on to "wait" for
/// its dish and to "eat" it. When its patience runs out first it goes to "leave", and nothing brings it back.
class Customer final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Order{"order"};
        static constexpr StateName Eat{"eat"};
        static constexpr StateName Leave{"leave"};
        static constexpr StateName Menu{"menu"};
        static constexpr StateName Wait{"wait"};
    };

    using Emotion = zelmo::Emotion;

    /// What a customer looks like.
    enum class Category {
        AsianMale1,
        AsianMale2,
        AsianMale3,
        AsianMale4,
        BlackMale1,
        HispanicFemale1,
        HispanicFemale2,
        HispanicFemale3,
        HispanicFemale4,
        WhiteFemale1,
        WhiteFemale2,
        WhiteFemale3,
        WhiteMale1,
        MAX,
    };

    static constexpr int LookCount = static_cast<int>(Category::MAX);

    // While it orders, it is shown large and in front of the room.
    static constexpr float OrderingScale = 2.1F;
    static constexpr float OrderingDrop = 0.4F;
    static constexpr int OrderingDrawOrder = 8;

    /// The name of a customer's object and of its sprite sheet.
    static std::string_view LookName(Category category);

    /// Seats it, with the level's full patience.
    void init(Category look, Emotion emotion, int intensity, Seat& ownSeat);

    /// Unique in the whole run.
    int CustomerID() const { return customerID; }
    Category getCategory() const { return category; }
    Emotion getCurrentEmotion() const { return currentEmotion; }
    int getCurrentIntensity() const { return currentIntensity; }
    Seat& getSeat() const;
    CustomerMeter& Meter() const;
    bool isBusy() const
    {
        return IsInState(States::Order) || IsInState(States::Eat) || IsInState(States::Leave);
    }

    /// Only the dish's emotion is remembered: the dish itself may be washed, and another served in its place.
    void SetExpectedDish(const Dish& dish);
    bool Expects(const Dish& dish) const;

    /// It eats any dish, ordered or not.
    void eatDish(Dish& dish);
    void notifyMeterEmpty() { GotoState(States::Leave); }
    void exit();

private:
    void InitStates() override;
    void OnStart() override;
    void OnUpdate() override;

    void MenuBegin();
    void OrderBegin();
    void OrderEnd();
    void EatBegin();
    void LeaveBegin();
    Routine eatUntilExit();
    Routine waitToExit();

    void SetCloseUp(bool closeUp);
    Vec3 OrderingPosition() const;

    static inline PerRun<int> nextCustomerID;

    int customerID = 0;
    Category category = Category::AsianMale1;
    Emotion currentEmotion = Emotion::Happy;
    int currentIntensity = 100;
    std::optional<Emotion> expectedEmotion;
    Ref<Seat> seat;
    Ref<Dish> servedDish;
    Ref<CustomerMeter> meter;
    Ref<SpriteAnimator> animator;
    Lookup<SceneObject> pickEmotionDisplay{"UI/PickEmotionDisplay"};
    ControllerLookup gameController;
};

} // namespace zelmo
