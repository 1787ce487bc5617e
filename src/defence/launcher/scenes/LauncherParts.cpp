/*
 * Helpers that turn a bare scene object into a working part: a picture, a meter, a touch area or a
 * whole pump. `AddPump` draws on the others, hanging the pictures and touch area on a new object
 * and then choosing the pump and controller classes from `kind`. The helpers mostly return the
 * component they made, so the caller can go on to tune it.
 */
#include "defence/launcher/scenes/LauncherParts.h"

#include "core/widgets/ProgressBar_Meter.h"
#include "defence/Dimensions.h"
#include "defence/launcher/pumps/AnimController_StagedPump.h"
#include "defence/launcher/pumps/Pump.h"
#include "defence/launcher/pumps/PumpControllers.h"
#include "defence/level/Pauser.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Collider.h"

namespace zelmo::launcher {
namespace {

/// The pump's object is where the bellows sit on the barrel, and these are measured from there.
constexpr float BarrelHeight = 6;
constexpr Vec3 ButtonPlace{0, PumpButtonHeight - BarrelHeight, 0};
// In the world it runs from 2 below the pump's foot to 11 above it, as the object sits 6 above the
// foot.
constexpr Rect PumpArea{{-5.5F, -BarrelHeight - 2}, {5.5F, 5}};

Pump& AddPumpAndControl(SceneObject& object, PumpKind kind)
{
    if (kind == PumpKind::Plain) {
        auto& pump = object.Add<Pump>();
        pump.fillRate = 12;
        object.Add<Controller_Pump>();
        return pump;
    }
    // Both kinds are held through the base class, so `AutoFill` and `Staged` share one pump class
    // and differ just in the controller.
    StagedPump& pump =
        kind == PumpKind::StopRelease ? object.Add<StagedPump_StopRelease>() : object.Add<StagedPump>();
    if (kind == PumpKind::AutoFill)
        object.Add<Controller_AutoFillPump>().AutoStart = true;
    else
        object.Add<Controller_StagedPump>();
    return pump;
}

} // namespace

SpriteRenderer& AddPicture(SceneObject& object, std::string_view sprite, int sortingLayer, int order)
{
    auto& picture = object.Add<SpriteRenderer>(Sprite::Load(MachineSheet, sprite), order);
    picture.sortingLayer = sortingLayer;
    return picture;
}

void AddMeter(SceneObject& object, int sortingLayer)
{
    AddPicture(object.AddChild("Background"), "meter_track", sortingLayer);
    AddPicture(object.AddChild("Meter"), "meter_fill", sortingLayer, 1);
    object.Add<ProgressBar_Meter>();
}

InputListener& AddTouchArea(SceneObject& object, float priority, Rect area)
{
    // The box sits on a child, so the `Touch` layer does not replace the layer of the object that
    // listens.
    SceneObject& holder = object.AddChild("TouchArea");
    holder.layer = collision::Touch;
    auto& box = holder.Add<BoxCollider>(Vec3(area.Size(), 1), Vec3(area.Centre(), 0));
    box.isTrigger = true;

    auto& listener = object.Add<InputListener>(priority);
    listener.inputColliderArray = {box};
    return listener;
}

Pump& AddPump(SceneObject& parent, PumpKind kind, Vec2 place)
{
    SceneObject& object = parent.AddChild("StagedPump");
    // The object is raised by `BarrelHeight` and the barrel lowered by as much, so the barrel's
    // picture is placed exactly at `place`.
    object.SetPosition({place.x, place.y + BarrelHeight, dimensions::FlightZ});
    object.Add<SpriteClips>(MachineSheet, "detachedIdle");
    AddPicture(object.AddChild("Barrel").At(0, -BarrelHeight), "barrel", sorting::Units, 1);
    AddPicture(object.AddChild("Button").SetLocalPosition(ButtonPlace), "button", sorting::Units, 2);
    object.AddChild("ButtonIndicator").SetLocalPosition(ButtonPlace).Add<SpriteClips>(MachineSheet).order = 3;

    AddTouchArea(object, PumpPriority, PumpArea);
    Pump& pump = AddPumpAndControl(object, kind);
    object.Add<AnimController_StagedPump>();
    object.Add<Pauser>();
    return pump;
}

} // namespace zelmo::launcher
