#pragma once

#include "ui/widgets/OnlineImageSprite.h"

/// A picture cut to the shape of a mask, centred on the node's position and as large as the mask.
///
/// The mask is drawn first and cuts a hole into the screen's alpha; the picture shows only inside that hole and closes
/// it again. That needs no stencil and no render target.
class CCirSprite : public engine::Node {
public:
    /// Null when either file is missing.
    static CCirSprite* create(const std::string& picture, const std::string& mask);

    ~CCirSprite() override;

    bool InitCirSpriteBend(const std::string& picture, const std::string& mask);

    /// Other ways to the same look, for `engine::makeWith`: a clipping circle, a picture rendered once, and a mask that
    /// overwrites the screen. Their picture cannot be replaced afterwards.
    bool InitCirSpriteClip(const std::string& picture, const std::string& mask);
    bool InitCirSprite(const std::string& picture, const std::string& mask);
    bool InitCirSpriteSprite(const std::string& picture, const std::string& mask);

    /// Replaces the picture. Null keeps the present one.
    void SetSprite(engine::Sprite* picture);
    void SetTexture(engine::Texture* texture);
    /// Fits the picture to the mask again, after its size has changed.
    void UpdateSprite();

    /// Refits the picture when this sprite's download arrives.
    void SetHttpSprite(OnlineImageSprite* sprite);
    void DetachHttpInfo();

    engine::Size getContentSize() const override { return m_maskSize; }
    /// Tints the picture.
    void setColor(engine::Rgb color) override;

private:
    struct Layers {
        engine::Sprite* picture;
        engine::Sprite* mask;

        explicit operator bool() const { return picture && mask; }
    };

    Layers loadLayers(const std::string& picture, const std::string& mask);
    void coverMask(engine::Sprite* picture) const;

    engine::Size m_maskSize;
    engine::Sprite* m_pTextureSprite = nullptr;
    engine::Ref<OnlineImageSprite> m_pHttpSprite;
};
