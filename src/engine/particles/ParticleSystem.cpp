/*
 * Connects the particle simulation to the scene: a description is parsed into settings, the
 * settings and the picture's width make an emitter, and each update steps it. Drawing turns each
 * living particle into a textured quad. The emitter exists only after a successful parse, and the
 * other methods use it without a check, so load has to come first.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/files/PropertyList.h"
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

ParticleSystem* ParticleSystem::createFromText(std::string_view description)
{
    return makeWith<ParticleSystem>([&](ParticleSystem& system) { return system.load(description); });
}

bool ParticleSystem::load(std::string_view description)
{
    const auto list = PropertyList::parse(description);
    const auto settings = list ? ParticleSettings::read(*list) : std::nullopt;
    if (!settings)
        return false;
    m_frame = SpriteFrame::fromFile(settings->texture);
    m_emitter.emplace(*settings, m_frame.rect.width);
    // The emitter is already in place here, but a missing picture still makes the load fail.
    return static_cast<bool>(m_frame);
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds)
{
    m_emitter->step(seconds);
    // Checked after the step, so the node goes in the same update in which its last particle dies.
    // Removal comes last because it may end the node's life.
    if (m_removesWhenFinished && m_emitter->isFinished())
        removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    const Blend blend = m_emitter->settings().additive ? kBlendAdditive : kBlendNormal;
    // Particle sizes are widths, and the height follows the picture: a 64 by 32 frame gives 0.5,
    // so a particle of size 20 is drawn 20 by 10.
    const float aspect = m_frame.rect.height / m_frame.rect.width;
    for (const Particle& particle : m_emitter->particles()) {
        const float sine = std::sin(toRadians(particle.rotation));
        const float cosine = std::cos(toRadians(particle.rotation));
        const Transform place{cosine, -sine, sine, cosine, particle.x, particle.y};
        const Size size{particle.size(), particle.size() * aspect};
        const auto [red, green, blue, alpha] = m_emitter->tintOf(particle);
        // The quad is centred on its own origin, so the particle turns about its middle before it
        // is moved into place and into the world.
        list.addFrame(m_frame, {-size.center(), size}, toWorld * place,
                      modulate(color, Rgba::fromUnit(red, green, blue, alpha)), blend);
    }
}

} // namespace engine
