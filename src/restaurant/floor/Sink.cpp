/*
 * Passes touches on to the controller and shows the washing. Entering the wash state starts the
 * bubbles and a timer of one second, which brings the sink back to ready.
 */
#include "restaurant/floor/Sink.h"

#include "engine/draw/ParticleEmitter.h"

namespace zelmo {

namespace {

constexpr float WashSeconds = 1;

} // namespace

void Sink::InitStates()
{
    AddState({.name = States::Ready});
    AddState({.name = States::Wash, .OnStateBegin = &Sink::WashBegin, .OnStateEnd = &Sink::WashEnd});
}

void Sink::OnStart()
{
    particleSystem = Object().Find<ParticleEmitter>("SinkParticles");
}

void Sink::OnUpdate()
{
    ActionTargetObject::OnUpdate();
    if (WasTouched())
        gameController->notifySinkTouched(*this);
}

void Sink::WashBegin()
{
    particleSystem->Play();
    After(WashSeconds, [this] { GotoState(States::Ready); });
}

void Sink::WashEnd()
{
    // Stopping belongs to the end of the state, so the bubbles stop however the state is left.
    particleSystem->Stop();
}

} // namespace zelmo
