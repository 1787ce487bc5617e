#pragma once

#include "restaurant/GameController.h"
#include "restaurant/floor/ActionTargetObject.h"

namespace zelmo {

/// A griddle that makes the dishes of one emotion: "closed", "ready" or "make".
class Station final : public ActionTargetObject {
public:
    struct States {
        static constexpr StateName Ready{"ready"};
        static constexpr StateName Closed{"closed"};
        static constexpr StateName Make{"make"};
    };

    static constexpr int Unlimited = -1;

    Emotion emotion = Emotion::MAX;
    Template dishTemplate;
    Template chefTemplate; ///< without one, a dish is done in the next frame
    int dishSortingOrder = 14;
    int numUsesAllowed = Unlimited; ///< the any-mood station takes the level's

    /// Starts a dish, which stays hidden until it is done.
    Dish& makeDish();
    void notifyChefFinished() { GotoState(States::Ready); }

private:
    void InitStates() override;
    void OnStart() override;
    void OnUpdate() override;

    void MakeBegin();
    void MakeUpdate();
    void MakeEnd();
    void SetShown(bool shown);
    void ShowUsesLeft();

    Ref<Dish> dishToMake;
    ControllerLookup gameController;
};

} // namespace zelmo
