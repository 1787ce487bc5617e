/*
 * Holds the object's physics body and its pause listeners while the level is paused and sets both
 * going again on resume; where no level controller is found, it subscribes to nothing.
 */
#include "defence/level/Pauser.h"

#include "core/state/PauseListener.h"
#include "defence/level/LevelController.h"
#include "engine/physics/Body.h"

namespace zelmo {

void Pauser::OnStart()
{
    if (auto* level = LevelController::Find()) {
        level->NotifyPause.Add(*this, &Pauser::OnPause);
        level->NotifyResume.Add(*this, &Pauser::OnResume);
    }
}

void Pauser::OnPause()
{
    if (auto* body = Get<Body>(); body && !body->kinematic && !bodyHeld) {
        // The flag keeps a second pause before a resume from overwriting the saved velocities with
        // those of a body already put to sleep.
        bodyHeld = true;
        savedVelocity = body->Velocity();
        savedAngularVelocity = body->AngularVelocity();
        body->Sleep();
    }
    for (PauseListener* listener : Object().GetAll<PauseListener>())
        listener->OnPause();
}

void Pauser::OnResume()
{
    // The level resumes twice after a pause; only the first has anything to give back.
    if (auto* body = Get<Body>(); std::exchange(bodyHeld, false) && body && !body->kinematic) {
        body->SetVelocity(savedVelocity);
        body->SetAngularVelocity(savedAngularVelocity);
    }
    for (PauseListener* listener : Object().GetAll<PauseListener>())
        listener->OnResume();
}

} // namespace zelmo
