#pragma once

#include "engine/scene/PerRun.h"
#include "restaurant/GameController.h"
#include "restaurant/floor/ActionTargetObject.h"

namespace zelmo {

class Seat;

/// A plate of food for one emotion: "ready", then "eat", then "empty" until it is washed.
class Dish final : public ActionTargetObject {
public:
    struct States {
        static constexpr StateName Ready{"ready"};
        static constexpr StateName Empty{"empty"};
        static constexpr StateName Eat{"eat"};
    };

    Ref<Seat> PlacedAtSeat;

    void init(Emotion initEmotion, Waypoint* initWaypoint);

    /// Unique in the whole run.
    int DishID() const { return dishID; }
    Emotion getEmotion() const { return emotion; }

    void removeFromSeat();
    void SetDrawingOrder(int order);
    /// A dish that is not done yet neither shows nor runs.
    void SetDone(bool done);
    /// A dish in the waiter's hand takes no touches, which would also hit whatever he carries it past.
    void SetCarried(bool carried);

private:
    void InitStates() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void EatBegin();
    void EatEnd();

    static inline PerRun<int> nextDishID;

    int dishID = 0;
    Emotion emotion = Emotion::MAX;
    ControllerLookup gameController;
};

} // namespace zelmo
