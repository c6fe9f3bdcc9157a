#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows particles round its origin. It starts to emit when it enters the scene.
class ParticleSystem : public Node {
public:
    /// From the text of a description (docs/formats.md). Null when that is malformed or its picture is missing.
    static ParticleSystem* createFromText(std::string_view description);

    std::string_view getKind() const override { return "particles"; }

    /// Drops the living particles and emits from the beginning.
    void restart() { m_emitter->restart(); }
    /// Emits no more; the living particles run their course.
    void stop() { m_emitter->stop(); }
    /// Whether the node removes itself once it has stopped emitting and its last particle has died. Off at first.
    void setRemovesWhenFinished(bool removes) { m_removesWhenFinished = removes; }
    std::size_t getParticleCount() const { return m_emitter->particles().size(); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    bool load(std::string_view description);

    std::optional<ParticleEmitter> m_emitter;
    SpriteFrame m_frame;
    bool m_removesWhenFinished = false;
};

} // namespace engine
