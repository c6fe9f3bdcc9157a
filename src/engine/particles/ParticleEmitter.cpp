/*
 * Reads particle settings from a property list and simulates the particles they describe.
 * ParticleSettings::read rejects unusable descriptions and fills in defaults, and the emitter then
 * draws individual values for each particle from the spreads. Each step moves and retires the
 * living particles first and emits new ones afterwards, while emission is on. Fractions of a
 * particle that are due carry over between steps, so the rate does not depend on the frame rate.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/files/PropertyList.h"
#include "support/Log.h"
#include "support/Random.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kShortestLife = 0.01f;
constexpr float kUpwards = 90;
constexpr ParticleTint kUntinted{1, 1, 1, 1};

ParticleSettings::Spread readSpread(const PropertyList& description, const std::string& key, float fallback = 0)
{
    // The variance is made positive because draw() takes it as a distance to either side of the
    // centre and ignores values that are not above zero.
    return {description[key].asFloat(fallback), std::abs(description[key + "Variance"].asFloat())};
}

ParticleTint readTint(const PropertyList& value, const ParticleTint& fallback)
{
    // sizeof counts the terminating null, which here stands in for the leading "#": "#ff8000" has
    // 7 characters, as sizeof("RRGGBB") has. Such a short form gets an opaque alpha.
    const std::string text = value.asText().size() == sizeof("RRGGBB") ? value.asText() + "ff" : value.asText();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested before the first character is read. from_chars stops at the first
    // character that is no hex digit, so an end pointer short of the end marks a malformed colour.
    if (text.size() != sizeof("RRGGBBAA") || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        return fallback;
    // The bits hold red at the top and alpha at the bottom: 0xff8000ff gives 1, about 0.5, 0 and
    // 1.
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

/// How far a fade that takes `share` of a particle's life has come at `progress`.
float ramp(float progress, float share)
{
    // A share of 0 never reaches the division, since progress is not below 0 while the particle
    // lives; the fade then counts as complete.
    return progress < share ? progress / share : 1;
}

} // namespace

float ParticleSettings::Spread::draw() const
{
    return variance > 0 ? centre + support::Random::real(-variance, variance) : centre;
}

std::optional<ParticleSettings> ParticleSettings::read(const PropertyList& description)
{
    ParticleSettings settings;
    const int capacity = description["maxParticles"].asInt();
    settings.texture = description["texture"].asText();
    settings.life = readSpread(description, "life");
    // The lower limit on life also keeps the division for the default rate below away from zero.
    if (settings.texture.empty() || capacity < 1 || capacity > kMostParticles || settings.life.centre < kShortestLife) {
        support::log::warning("a particle description lacks a usable texture, maxParticles or life");
        return std::nullopt;
    }
    settings.maxParticles = static_cast<std::size_t>(capacity);
    settings.duration = description["duration"].asFloat(-1);
    settings.burst = description["burst"].asFloat();
    // By default the emitter refills what dies: 100 particles that live 2 seconds give 50 a
    // second.
    settings.rate = description["rate"].asFloat(static_cast<float>(capacity) / settings.life.centre);
    settings.additive = description["additive"].asBool();
    settings.x = readSpread(description, "x");
    settings.y = readSpread(description, "y");
    settings.angle = readSpread(description, "angle", kUpwards);
    settings.speed = readSpread(description, "speed");
    settings.rotation = readSpread(description, "rotation");
    settings.spin = readSpread(description, "spin");
    if (!description["startSize"].isNull())
        settings.startSize = readSpread(description, "startSize");
    if (!description["endSize"].isNull())
        settings.endSize = readSpread(description, "endSize");
    settings.gravityX = description["gravityX"].asFloat();
    settings.gravityY = description["gravityY"].asFloat();
    settings.drag = std::max(description["drag"].asFloat(), 0.0f);
    settings.startColor = readTint(description["startColor"], kUntinted);
    settings.endColor = readTint(description["endColor"], settings.startColor);
    settings.fadeIn = description["fadeIn"].asFloat();
    settings.fadeOut = description["fadeOut"].asFloat();
    return settings;
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings, float pictureWidth)
    : m_settings(std::move(settings)), m_pictureWidth(pictureWidth)
{
    restart();
}

void ParticleEmitter::restart()
{
    m_particles.clear();
    m_emitting = true;
    m_elapsed = 0;
    // The burst is simply owed from the start, so the first step pays it along with that step's
    // share of the rate.
    m_due = m_settings.burst;
}

void ParticleEmitter::step(float seconds)
{
    // Moving comes first so that retired particles make room for new ones, and new ones are first
    // shown where they were born.
    move(seconds);
    if (m_emitting)
        emit(seconds);
}

ParticleTint ParticleEmitter::tintOf(const Particle& particle) const
{
    ParticleTint tint{};
    std::ranges::transform(m_settings.startColor, m_settings.endColor, tint.begin(),
                           [&](float start, float end) { return std::lerp(start, end, particle.progress); });
    // Both fades scale alpha only. With fadeIn 0.2 and progress 0.1 the particle has half its
    // alpha; fadeOut counts the life that remains.
    tint.back() *= ramp(particle.progress, m_settings.fadeIn) * ramp(1 - particle.progress, m_settings.fadeOut);
    return tint;
}

void ParticleEmitter::move(float seconds)
{
    // The exponential makes the loss by drag the same however the time is divided: two steps of
    // 0.1 keep as much speed as one of 0.2.
    const float keptSpeed = std::exp(-m_settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocityX = particle.velocityX * keptSpeed + m_settings.gravityX * seconds;
        particle.velocityY = particle.velocityY * keptSpeed + m_settings.gravityY * seconds;
        particle.x += particle.velocityX * seconds;
        particle.y += particle.velocityY * seconds;
        particle.rotation += particle.spin * seconds;
        particle.progress += seconds / particle.life;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.progress >= 1; });
}

void ParticleEmitter::emit(float seconds)
{
    // The last step is cut to the time left: with a duration of 1 and 0.9 elapsed, a step of 0.25
    // emits for 0.1. A negative duration never ends, and a duration of 0 still releases the burst.
    if (m_settings.duration >= 0 && m_elapsed + seconds >= m_settings.duration) {
        seconds = m_settings.duration - m_elapsed;
        m_emitting = false;
    }
    m_elapsed += seconds;
    // The subtraction is unsigned and must not go below zero; it cannot, as the loop below adds no
    // more than the room allows.
    const auto room = static_cast<float>(m_settings.maxParticles - m_particles.size());
    // What remains below 1 waits for later steps: at 30 a second and steps of 1/60, each step adds
    // 0.5 and every second one emits. Capping at the room discards the surplus, so a full emitter
    // builds up no backlog to release later.
    for (m_due = std::min(m_due + m_settings.rate * seconds, room); m_due >= 1; --m_due)
        m_particles.push_back(newParticle());
}

Particle ParticleEmitter::newParticle() const
{
    const float direction = m_settings.angle.draw() * std::numbers::pi_v<float> / 180;
    const float speed = m_settings.speed.draw();
    const float startSize = m_settings.startSize ? m_settings.startSize->draw() : m_pictureWidth;
    // Without an end size the particle keeps the start size it drew, rather than drawing a second
    // one.
    const float endSize = m_settings.endSize ? m_settings.endSize->draw() : startSize;
    // The floor on life matters because a variance larger than the centre could draw zero or less,
    // and move() divides by it.
    return {.x = m_settings.x.draw(),
            .y = m_settings.y.draw(),
            .velocityX = speed * std::cos(direction),
            .velocityY = speed * std::sin(direction),
            .rotation = m_settings.rotation.draw(),
            .spin = m_settings.spin.draw(),
            .startSize = std::max(startSize, 0.0f),
            .endSize = std::max(endSize, 0.0f),
            .life = std::max(m_settings.life.draw(), kShortestLife),
            .progress = 0};
}

} // namespace engine
