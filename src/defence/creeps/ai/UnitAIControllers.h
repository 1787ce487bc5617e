#pragma once

#include "defence/creeps/ai/AIController.h"

namespace zelmo {

/// Walks a fighter along its track and has it fight the first obstacle ahead.
class AIController_TrackCharacter : public AIController {
public:
    std::string trackBoundaryObjectName; ///< it stops at that object's x; without one, at the track's end

protected:
    void InitStates() override;
    void OnStart() override;
    void AIUpdate() override;
    virtual void AdvanceIfAble();

private:
    Routine FindBoundary();
    void Engage(TrackObject& target);

    float trackAlphaBoundary = 1;
};

class AIController_BigGuy final : public AIController_TrackCharacter {};
class AIController_FirePrince final : public AIController_TrackCharacter {};
class AIController_Hank final : public AIController_TrackCharacter {};
class AIController_Imp final : public AIController_TrackCharacter {};
class AIController_Infantry final : public AIController_TrackCharacter {};

/// Drives a charger into whatever blocks it. It must come after the charger on their object.
class AIController_Impala final : public AIController {
    void InitStates() override;
    void OnStart() override;
    void AIUpdate() override;

    void Advance();
    void Engage(const std::vector<SpatialQueryResult::Entry>& obstacles);
};

/// Flies a puffer to the end of its track and has it dive from there.
class AIController_Puffer final : public AIController {
public:
    struct States : AIController::States {
        static constexpr StateName Spit{"spit"};
        static constexpr StateName Dive{"dive"};
    };

private:
    void InitStates() override;
    void OnStart() override;
    void AIUpdate() override;
};

/// Sets a flower burning when it carries a fire or a fire creature touches it.
class AIController_FlowerPlantoid final : public AIController {
    void AIUpdate() override;
    const char* MissingManagerError() const override;
};

} // namespace zelmo
