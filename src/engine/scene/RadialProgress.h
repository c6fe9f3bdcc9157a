#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a sector of a picture that grows clockwise from the top, in this node's colour. Anchored at its centre.
class RadialProgress : public Node {
public:
    /// Takes the picture and the size that the sprite has now. Null without a sprite.
    static RadialProgress* create(const Sprite* sprite);

    std::string_view getKind() const override { return "progress"; }

    float getPercentage() const { return m_percentage; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    SpriteFrame m_frame;
    float m_percentage = 0;
};

} // namespace engine
