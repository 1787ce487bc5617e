/*
 * Builds a practice level in which keys release creeps and water two plants, with a debug label
 * above each plant. A plant's UnitReadout hands its lines to the unit's label as frames pass. The
 * DebugManager, reached through Lookup, holds the mode that picks the line as well as the switch
 * for the labels. The keys are set in the helpers and calls below and named again in the legend,
 * so a change to one needs a change to the other.
 */
#include "debug/scenes/TrialScenes.h"

#include "core/services/Lookup.h"
#include "debug/overlays/DebugLabel.h"
#include "debug/overlays/DebugManager.h"
#include "debug/scenes/LauncherYard.h"
#include "debug/scenes/TrialFrame.h"
#include "debug/trials/UnitKeys.h"
#include "defence/creeps/objects/Attributes.h"
#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/scenes/Battlefield.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/spawners/Spawner.h"
#include "defence/launcher/scenes/LauncherScene.h"
#include "engine/draw/TextRenderer.h"

namespace zelmo {

namespace {

using DebugMode = DebugService::DebugMode;

// The x at which keyed creeps come in. GroundAlphaAt turns it into the place along the track that
// the spawner takes.
constexpr float EntranceX = -28;
constexpr float LabelHeight = 11;
constexpr int LabelSortingLayer = 1000; ///< above all of the game's

/// Gives the debug label of the unit on its object the lines of the current mode.
class UnitReadout final : public Component {
    // Reads the mode afresh on each update, so a switch of mode shows without any event. The name
    // goes first and the line for the mode below it.
    void OnUpdate() override
    {
        auto& unit = *Ref(Get<TrackObject>());
        const DebugMode mode = manager->debugMode;
        unit.AppendDebugText(Object().name, mode);
        unit.AppendDebugText(LineFor(mode, unit), mode);
    }

    // Modes other than PHYSICS and AI fall through to the last line. A health of 37.6 with 2 of
    // water reads "MISC: health 38, water 2", since the health is rounded to a whole number.
    std::string LineFor(DebugMode mode, const TrackObject& unit) const
    {
        if (mode == DebugMode::PHYSICS)
            return fmt::format("PHYSICS: at {:.1f}, {:.1f}", Object().Position().x, Object().Position().y);
        if (mode == DebugMode::AI)
            return "AI: " + std::string(unit.GetCurrentStateName());
        const auto& attribute = *Ref(Get<Attribute_Basic>());
        return fmt::format("MISC: health {:.0f}, water {}", attribute.Health(), attribute.Water());
    }

    Lookup<DebugManager> manager;
};

// The template must bring a TrackObject and an Attribute_Basic, because the readout looks up both
// on the plant.
void AddPumpedPlant(SceneObject& layer, const Template& kind, float x, Key key)
{
    SceneObject& plant = PlaceOnTrack(layer, kind, x, 1);
    auto& pump = plant.Add<DebugPump>();
    pump.key = key;
    pump.amountOfWater = 2;
    plant.Add<UnitReadout>();

    // As a child, the label keeps its place 11 units above the plant's origin.
    SceneObject& label = plant.AddChild("DebugLabel").At(0, LabelHeight);
    label.Add<TextRenderer>("", 0.9F, brand::Ink).sortingLayer = LabelSortingLayer;
    // Both plants use the same key, so one press switches both labels.
    label.Add<DebugLabel>().toggleDebugLabelKey = Key::T;
}

// One object carries the spawner and five key listeners, which share a single entrance.
void AddKeyedSpawner(SceneObject& layer)
{
    SceneObject& object = layer.AddChild("Spawner");
    object.Add<Spawner>().spawnAttributes.bAscending = true;
    // The first pair is spelled out because it fixes the element type. The braces after it are
    // converted to that type.
    for (const auto& [key, creep] : {std::pair(Key::Digit1, units::Imp()),
                                     {Key::Digit2, units::Infantry()},
                                     {Key::Digit3, units::FireDude()},
                                     {Key::Digit4, units::Charger()},
                                     {Key::Digit5, units::Hank()}}) {
        auto& spawner = object.Add<DebugTestSpawner>();
        spawner.code = key;
        spawner.creep = creep;
        spawner.alpha = GroundAlphaAt(EntranceX);
    }
}

} // namespace

void BuildSpawnYard(Scene& scene)
{
    // Switched on before the plants and their labels are made.
    Lookup<DebugManager>()->enableDebugLabels = true;
    SceneObject& layer = BuildPracticeGround(scene);
    launcher::AddLauncher(layer.AddChild("Launcher"));
    AddKeyedSpawner(layer);
    AddPumpedPlant(layer, units::LeafyPlant(), -8, Key::W);
    AddPumpedPlant(layer, units::Flower(), 6, Key::F);

    AddRestartButton(AddLegend(scene, "Spawning and pumping",
                               {"1 to 5: release a creep", "W, F: water the leafy plant, the flower",
                                "P: next debug mode", "T: hide or show the labels"}));
}

} // namespace zelmo
