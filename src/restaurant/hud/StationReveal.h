#pragma once

#include "restaurant/GameController.h"

namespace zelmo {

/// The popup that announces a level's new station. After a second of real time, a tap anywhere dismisses it.
class StationReveal final : public Component {
public:
    /// Shows that one of the popup's own stations, and closes the others.
    void pickStationToReveal(Emotion stationEmotion);
    void dismissStationReveal() { Object().SetActive(false); }
    void ChangeLanguage();

private:
    void OnStart() override;
    void OnUpdate() override;
    SceneObject& Stations() const { return *Object().Find("StationRevealStations"); }

    float liveTime = 0; ///< real seconds
    Ref<SceneObject> tapText;
    ControllerLookup gameController;
};

} // namespace zelmo
