/*
 * Builds a title screen from the game's own room, with a happy guest at each seat, a strip of
 * stars that fills up and a button to play. The guests are plain pictures without any customer
 * logic. The button leads to the tutorial, not straight into a level.
 */
#include "core/widgets/Widgets.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "restaurant/floor/Customer.h"
#include "restaurant/floor/Seat.h"
#include "restaurant/hud/StarMeter.h"
#include "restaurant/scenes/FloorPlan.h"
#include "restaurant/scenes/FloorTemplates.h"
#include "restaurant/scenes/RestaurantScenes.h"
#include "restaurant/tutorial/Controller_TitleScreen.h"

namespace zelmo::tepanyo {

namespace {

constexpr float StarsSeconds = 2;

void AddSmilingGuests(Scene& scene)
{
    auto& guests = scene.Add("Guests");
    for (int seat = 1; seat <= plan::SeatCount; ++seat) {
        // Takes every second look: seat 1 gets look 2, seat 2 gets look 4. Twice `SeatCount` must
        // therefore stay below `Customer::LookCount`.
        const std::string look(Customer::LookName(Customer::Category(2 * seat)));
        auto& guest = AddChildAt(guests, look, plan::SeatPlace(seat) + Vec2(Seat::SeatingOffset));
        AddPicture(guest, Sprite::Load("restaurant/" + look, look + "_Happy_80"), depth::Customer);
    }
}

void AddRisingStars(Scene& scene)
{
    auto& stars = scene.Add("Stars").At(0, -0.7F);
    AddPicture(stars, SignArt("stars"), {sorting::UI});
    auto& meter = stars.Add<StarMeterAnimator>();
    // The meter belongs to the scene's object, so the reference outlives this function.
    Tween::Between(meter, 0, StarMeter::MostStars, StarsSeconds,
                   [&meter](float shown) { meter.displayStars(shown); });
}

} // namespace

void BuildTitle(Scene& scene)
{
    AddRoom(scene);
    AddCounter(scene);
    AddSmilingGuests(scene);
    AddRisingStars(scene);

    auto& title = scene.Add("TitleScreen").Add<Controller_TitleScreen>();
    auto& canvas = AddCanvas(scene, Orientation::Landscape, Theme{.primary = Red}.ForLandscape());
    auto& play = AddButton(canvas, "Button_Play", "Play_now");
    play.Box().Place(anchor::Centre, {0, -160}, {320, 84});
    play.OnClick.Add(title, [] { SceneLoader::Load("Tutorial"); });
}

} // namespace zelmo::tepanyo
