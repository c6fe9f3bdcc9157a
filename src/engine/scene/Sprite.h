#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its centre. It takes the size of every picture that it is given; setting
/// its content size afterwards stretches the picture.
class Sprite : public Node {
public:
    /// A sprite that shows nothing yet.
    static Sprite* create() { return make<Sprite>(); }
    /// These give null when the picture is missing, which is reported.
    static Sprite* create(std::string_view file);
    static Sprite* create(std::string_view file, const Rect& rect);
    static Sprite* create(const SpriteFrame& frame);
    static Sprite* createWithFrame(std::string_view frameName);

    Sprite();

    std::string_view getKind() const override { return "sprite"; }

    const SpriteFrame& getFrame() const { return m_frame; }
    Texture* getTexture() const { return m_frame.texture; }

    /// These leave the sprite as it is, and give false, when the picture is missing.
    bool setFrame(const SpriteFrame& frame);
    bool setFrame(std::string_view frameName) { return setFrame(SpriteFrame::named(frameName)); }
    bool setTexture(Texture* texture) { return setFrame(SpriteFrame::whole(texture)); }
    bool setTexture(std::string_view file) { return setFrame(SpriteFrame::fromFile(file)); }
    /// Shows another rectangle of the same texture.
    void setTextureRect(const Rect& rect);
    /// Shows nothing, at size zero.
    void clearFrame();

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    Blend getBlend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }
    Shader* getShader() const { return m_shader; }
    /// Null brings the standard program back.
    void setShader(Ref<Shader> shader) { m_shader = std::move(shader); }

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

    /// `toWorld` with the flips applied.
    Transform flipped(const Transform& toWorld) const;

private:
    SpriteFrame m_frame;
    Ref<Shader> m_shader;
    Blend m_blend;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
