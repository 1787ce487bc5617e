#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

#include <optional>
#include <vector>

namespace zelmo {

/// The bounds between which each particle draws its own value.
struct Between {
    float least = 0;
    float most = least;
};

/// What a particle effect looks like. Lengths are world units, angles degrees and times seconds.
struct ParticleStyle {
    Sprite sprite{};    ///< empty gives a disc
    float rate = 0;     ///< particles a second while playing
    int burst = 0;      ///< particles at once when playing starts
    float duration = 0; ///< how long `rate` lasts; 0 is until stopped
    Vec2 area{0, 0};    ///< the size of the box around the object in which particles are born
    Between life{1};
    Between speed{1};
    float direction = 90; ///< counter-clockwise from +x
    float spread = 360;   ///< the full angle of the fan around `direction`
    Vec2 gravity{0, 0};
    float drag = 0;     ///< how fast speed decays, per second
    Between size{0.2F}; ///< width at birth
    float endScale = 1; ///< size at death, as a multiple of that at birth
    Between spin{0};    ///< per second; spinning particles are born at any angle
    Color startColor = White;
    std::optional<Color> endColor{}; ///< reached at death
    float fadeIn = 0;                ///< the fraction of its life over which a particle appears
    float fadeOut = 0.4F;            ///< the fraction of its life over which it vanishes
    bool worldSpace = true;          ///< particles stay behind when the object moves, and ignore its scale
    bool prewarm = false;            ///< playing starts as if it had been going on for a lifetime
    int maxParticles = 500;
};

/// Emits, moves and shows particles, in scaled time. It has random numbers of its own, so that effects never
/// change the course of a seeded game.
class ParticleEmitter final : public Renderer {
public:
    ParticleStyle style;
    bool playAutomatically = true; ///< plays at the start, unless `Play` or `Stop` came first
    bool destroyWhenDone = false;  ///< destroys the object once it has played and its last particle is gone

    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleStyle style) : style(std::move(style)) {}

    /// Emits the burst and starts the flow.
    void Play();
    /// Ends the flow. Live particles live on.
    void Stop();
    void Emit(int count);
    void Clear() { particles.clear(); }
    /// Gives the live particles another start colour. Those born later take the style's.
    void Recolor(Color newColor);

    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float life;
        float age;
    };

    void OnStart() override;
    void OnUpdate() override;
    Affine LocalToWorld() const override;

    void Advance(float seconds);
    void Flow(float seconds);
    Particle NewParticle(const Affine& placement) const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    float playTime = 0;
    float owed = 0; ///< the fraction of a particle that the flow has not emitted yet
    bool playing = false;
    bool hasPlayed = false;
};

} // namespace zelmo
