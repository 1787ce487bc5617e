#pragma once

#include "core/input/Controller.h"
#include "defence/level/buildings/Building.h"

namespace zelmo {

/// The gates that the creeps attack. They carry the launcher.
class CastleGates final : public Building {
public:
    CastleGates() { victoryScoreBucket = LevelController::ScoreType::CONTRAPTION_STATE; }

    void Reset() { GotoState(States::Idle); }

private:
    /// The bars below the gates belong to the launcher.
    void SetupWaterMeter() override { waterMeter = nullptr; }
    void calculatePerspectiveOffset() override { perspectiveOffset = {0, 0, -5}; }
};

class Controller_CastleGates final : public Controller {};

/// Simple gates that mend slowly, and wear while fighters stand in their trigger.
class Object_CityGates final : public Component {
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;
};

} // namespace zelmo
