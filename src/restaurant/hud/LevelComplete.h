#pragma once

#include "restaurant/GameController.h"

namespace zelmo {

class StarMeter;

/// The panel at the end of a level. It counts the stars up in real time, and then waits for a tap.
class LevelComplete final : public Component {
public:
    void ChangeLanguage();

private:
    void OnStart() override;
    void OnUpdate() override;
    void CountUp();

    float currentDisplayedStars = 0;
    float targetStars = 0;
    bool finishedAnimating = false;
    Ref<StarMeter> satisfactionMeter;
    Ref<SceneObject> tapText;
    ControllerLookup gameController;
};

} // namespace zelmo
