/*
 * Runs the popup for a new station, from its labels to the tap that closes it. It holds a set of
 * real Station objects, and their states show which one is new. Each frame adds to a clock, and
 * taps count only once that clock has reached the limit.
 */
#include "restaurant/hud/StationReveal.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/Labels.h"
#include "restaurant/floor/Station.h"

namespace zelmo {

namespace {

constexpr float SecondsBeforeTaps = 1;

} // namespace

void StationReveal::OnStart()
{
    ChangeLanguage();
    tapText = Object().Find("TapToContinue");
    tapText->SetActive(false);
}

void StationReveal::ChangeLanguage()
{
    tepanyo::LocalizeLabel(Object(), "TapToContinue", "Tap_Screen_to_Continue");
    tepanyo::LocalizeLabel(Object(), "Title", "New_Station_Available");
    tepanyo::LocalizeStationLabels(Stations());
}

void StationReveal::pickStationToReveal(Emotion stationEmotion)
{
    // The search starts at the popup's own group, so stations elsewhere on the floor keep their
    // states.
    for (Station* station : Stations().GetAllInChildren<Station>())
        station->GotoState(station->emotion == stationEmotion ? Station::States::Ready
                                                              : Station::States::Closed);
}

void StationReveal::OnUpdate()
{
    liveTime += Time::RealDelta();
    if (liveTime < SecondsBeforeTaps)
        return;
    // The prompt appears in the first frame without a tap after the wait. A tap in that very frame
    // already dismisses the popup.
    if (!Input::PointerWentDown()) {
        tapText->SetActive(true);
        return;
    }
    GameDataTracker::Get().onLevelEndScreenTouched();
    gameController->dismissReveal();
    dismissStationReveal();
}

} // namespace zelmo
