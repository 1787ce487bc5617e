/*
 * Simulates short-lived particles and paints each one as a sprite. An update moves and ages the
 * live ones, removes those past their life, and only then lets the flow add more, so a newborn
 * first moves in the next step. The burst and the flow both go through Emit, which drops whatever
 * exceeds the cap. Positions are kept in world or object coordinates as the style says, and
 * LocalToWorld has to agree with the placement that Emit picks.
 */
#include "engine/draw/ParticleEmitter.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Sheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace zelmo {
namespace {

constexpr float PrewarmStep = 0.05F;

float Pick(Between bounds)
{
    static std::minstd_rand generator;
    return std::lerp(bounds.least, bounds.most, std::uniform_real_distribution<float>()(generator));
}

/// Between minus and plus half of `extent`.
float PickAcross(float extent)
{
    return Pick({-extent / 2, extent / 2});
}

const Sprite& Disc()
{
    static const Sprite disc = Sheet::Parse("particles", R"(<svg><svg id="disc" width="32" height="32">
        <circle cx="16" cy="16" r="15" fill="white"/></svg></svg>)")
                                   .Find("disc");
    return disc;
}

/// Rises from 0 to 1 while `progress` goes from 0 to `length`.
float Ramp(float progress, float length)
{
    // With a length of 0 the comparison fails for any progress from 0 up, so nothing is divided by
    // zero.
    return progress < length ? progress / length : 1;
}

} // namespace

void ParticleEmitter::Play()
{
    // Stop sets this too, so that OnStart does not override an earlier explicit call.
    hasPlayed = true;
    playing = style.rate > 0;
    playTime = 0;
    Emit(style.burst);
    // The burst ages along with the flow here. With a longest life of 0.12 this takes three steps,
    // at 0, 0.05 and 0.1.
    for (float warmed = 0; style.prewarm && warmed < style.life.most; warmed += PrewarmStep)
        Advance(PrewarmStep);
}

void ParticleEmitter::Stop()
{
    hasPlayed = true;
    playing = false;
}

void ParticleEmitter::Emit(int count)
{
    if (count <= 0)
        return;
    // World placement leaves out the object's scale. In object space the identity is enough, since
    // LocalToWorld then carries the whole transform.
    const Affine placement =
        style.worldSpace ? Affine::Translation(Vec2(Object().Position())) * Affine::Rotation(Object().Angle())
                         : Affine{};
    for (int i = 0; i < count && ParticleCount() < style.maxParticles; ++i)
        particles.push_back(NewParticle(placement));
}

void ParticleEmitter::Recolor(Color newColor)
{
    for (Particle& particle : particles)
        particle.color = newColor;
}

Rect ParticleEmitter::LocalBounds() const
{
    if (particles.empty())
        return {};
    Rect bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) {
        const float reach = SizeOf(particle) / 2;
        bounds = {glm::min(bounds.min, particle.position - reach),
                  glm::max(bounds.max, particle.position + reach)};
    }
    return bounds;
}

void ParticleEmitter::Draw(Painter& painter)
{
    const Sprite& sprite = style.sprite ? style.sprite : Disc();
    // A particle's size is its width, and the height follows the sprite's proportions: 64 by 32
    // pixels gives halves of 0.5 and 0.25.
    const Vec2 half = sprite.PixelSize() / sprite.PixelSize().x / 2.0F;
    for (const Particle& particle : particles) {
        const Painter::Scope scope(painter);
        painter.Transform(Affine::Translation(particle.position) * Affine::Rotation(particle.angle));
        painter.DrawSprite(sprite, {-half * SizeOf(particle), half * SizeOf(particle)}, ColorOf(particle));
    }
}

void ParticleEmitter::OnStart()
{
    if (playAutomatically && !hasPlayed)
        Play();
}

void ParticleEmitter::OnUpdate()
{
    Advance(Time::Delta());
    if (destroyWhenDone && hasPlayed && !playing && particles.empty())
        Object().Destroy();
}

Affine ParticleEmitter::LocalToWorld() const
{
    return style.worldSpace ? Affine{} : Renderer::LocalToWorld();
}

void ParticleEmitter::Advance(float seconds)
{
    // Exponential decay keeps the damping independent of the step length: two steps of 0.05 slow
    // as much as one of 0.1.
    const float keptSpeed = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * keptSpeed + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (playing)
        Flow(seconds);
}

void ParticleEmitter::Flow(float seconds)
{
    // At a rate of 30 and steps of 0.016 this grows by 0.48; the third step reaches 1.44, emits
    // one and keeps 0.44.
    owed += style.rate * seconds;
    const float due = std::floor(owed);
    owed -= due;
    Emit(static_cast<int>(due));

    playTime += seconds;
    playing = style.duration <= 0 || playTime < style.duration;
}

ParticleEmitter::Particle ParticleEmitter::NewParticle(const Affine& placement) const
{
    const Vec2 heading = Affine::Rotation(style.direction + PickAcross(style.spread)).xAxis;
    const float spin = Pick(style.spin);
    // The floor under life keeps ColorOf and SizeOf from dividing by zero.
    return {.position = placement.Apply(Vec2{PickAcross(style.area.x), PickAcross(style.area.y)}),
            .velocity = placement.ApplyToDirection(heading) * Pick(style.speed),
            .color = style.startColor,
            .size = Pick(style.size),
            .angle = spin == 0 ? 0 : PickAcross(360),
            .spin = spin,
            .life = std::max(Pick(style.life), 0.001F),
            .age = 0};
}

Color ParticleEmitter::ColorOf(const Particle& particle) const
{
    const float progress = particle.age / particle.life;
    Color shown = style.endColor ? Lerp(particle.color, *style.endColor, progress) : particle.color;
    // Once faded in, with a fadeOut of 0.4, a particle at 0.8 of its life has half its alpha: 0.2
    // / 0.4.
    shown.a *= Ramp(progress, style.fadeIn) * Ramp(1 - progress, style.fadeOut);
    return shown;
}

float ParticleEmitter::SizeOf(const Particle& particle) const
{
    return particle.size * std::lerp(1.0F, style.endScale, particle.age / particle.life);
}

} // namespace zelmo
