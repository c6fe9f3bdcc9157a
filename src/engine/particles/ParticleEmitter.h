#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PropertyList;

/// Red, green, blue and alpha, each from 0 to 1.
using ParticleTint = std::array<float, 4>;

/// A particle description, with the keys of docs/formats.md.
struct ParticleSettings {
    /// A value that each particle draws for itself.
    struct Spread {
        float centre = 0;
        float variance = 0;

        float draw() const;
    };

    std::string texture;
    std::size_t maxParticles = 0;
    float duration = -1;
    float burst = 0;
    float rate = 0;
    bool additive = false;
    Spread life, x, y, angle, speed, rotation, spin;
    std::optional<Spread> startSize, endSize;
    float gravityX = 0;
    float gravityY = 0;
    float drag = 0;
    ParticleTint startColor{};
    ParticleTint endColor{};
    float fadeIn = 0;
    float fadeOut = 0;

    /// Nothing (and a log line) when a required key is absent or out of range.
    static std::optional<ParticleSettings> read(const PropertyList& description);
};

struct Particle {
    float x, y;
    float velocityX, velocityY;
    float rotation, spin;
    float startSize, endSize;
    float life;
    /// The share of its life that has passed.
    float progress;

    float size() const { return startSize + (endSize - startSize) * progress; }
};

/// Brings particles into being, moves them and retires them. It knows nothing of drawing.
class ParticleEmitter {
public:
    /// Particles are `pictureWidth` wide unless the settings give a size.
    ParticleEmitter(ParticleSettings settings, float pictureWidth);

    /// Drops the living particles and emits from the beginning.
    void restart();
    /// Emits no more; the living particles run their course.
    void stop() { m_emitting = false; }
    void step(float seconds);

    bool isFinished() const { return !m_emitting && m_particles.empty(); }
    const ParticleSettings& settings() const { return m_settings; }
    const std::vector<Particle>& particles() const { return m_particles; }
    ParticleTint tintOf(const Particle& particle) const;

private:
    void move(float seconds);
    void emit(float seconds);
    Particle newParticle() const;

    ParticleSettings m_settings;
    float m_pictureWidth;
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_elapsed = 0;
    float m_due = 0;
};

} // namespace engine
