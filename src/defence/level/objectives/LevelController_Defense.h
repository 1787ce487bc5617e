#pragma once

#include "defence/level/LevelController.h"

namespace zelmo {

class CastleGates;
class SpawnerController;

/// Won when every wave is over and no flower burns; lost when the castle gates fall.
class LevelController_Defense final : public LevelController {
public:
    std::string castleGatesObjectName;
    std::string spawnerObjectName;

private:
    void OnCreate() override;
    void OnStart() override;
    void GameplayUpdate() override;
    LogList GetObjectiveTypeInfo() override;
    std::string_view Outcome() const override { return gatesDead ? "failure" : "success"; }

    void FindGates();
    void HandleGatesDestroyed();
    bool IsAFlowerBurning() const;

    Ref<CastleGates> castleGates;
    bool gatesDead = false;
    std::vector<Ref<SpawnerController>> spawnerControllers;
};

} // namespace zelmo
