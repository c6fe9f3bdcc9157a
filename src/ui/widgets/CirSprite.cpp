/*
 * Cuts a picture to the shape of a mask, with one init function for each of four techniques. All
 * of them start with loadLayers(), which records the mask's size as the node's own and scales the
 * picture to cover it. InitCirSpriteBend() hands its picture to SetSprite(), which keeps it in
 * m_pTextureSprite. Later texture changes, refits and tints work through that pointer, which the
 * other three leave null.
 */
#include "ui/widgets/CirSprite.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kMaskZOrder = 1;
constexpr int kPictureZOrder = 2;

// The mask's colour and alpha replace whatever was there.
constexpr Blend kBlendOverwrite{BlendFactor::One, BlendFactor::Zero};
// The picture is multiplied by the alpha already drawn: where the mask left 0 nothing of it
// remains, where it left 1 the picture is unchanged.
constexpr Blend kBlendWhereOpaque{BlendFactor::DstAlpha, BlendFactor::Zero};

} // namespace

CCirSprite* CCirSprite::create(const std::string& picture, const std::string& mask)
{
    return makeWith<CCirSprite>([&](CCirSprite& head) { return head.InitCirSpriteBend(picture, mask); });
}

CCirSprite::~CCirSprite()
{
    // The download callback captures `this`, and the online sprite may outlive this node, so the
    // callback has to go first.
    DetachHttpInfo();
}

bool CCirSprite::InitCirSpriteBend(const std::string& picture, const std::string& mask)
{
    const Layers layers = loadLayers(picture, mask);
    if (!layers)
        return false;
    layers.mask->setName("MaskSprite");
    layers.mask->setBlend(kBlendCutHole);
    addChild(layers.mask, kMaskZOrder);
    SetSprite(layers.picture);
    return true;
}

bool CCirSprite::InitCirSpriteClip(const std::string& picture, const std::string& mask)
{
    // Circle and picture shrink together: a mask 100 wide gives a radius of 47.5. The mask's own
    // pixels are not used here, only its size.
    constexpr float kCircleShare = 0.95f;
    const Layers layers = loadLayers(picture, mask);
    if (!layers)
        return false;
    DrawNode* const stencil = DrawNode::create();
    stencil->fillCircle({}, kCircleShare * m_maskSize.width / 2, withAlpha(kWhite));
    layers.picture->setScale(layers.picture->getScale() * kCircleShare);
    ClippingNode* const clip = ClippingNode::create(stencil);
    clip->addChild(layers.picture);
    addChild(clip);
    return true;
}

bool CCirSprite::InitCirSprite(const std::string& picture, const std::string& mask)
{
    constexpr float kShownScale = 0.97f;
    const Layers layers = loadLayers(picture, mask);
    if (!layers)
        return false;
    layers.mask->setBlend(kBlendOverwrite);
    layers.picture->setBlend(kBlendWhereOpaque);
    // Both layers go to the middle of a texture as large as the mask, (50, 50) for 100 by 100.
    layers.mask->setPosition(m_maskSize.center());
    layers.picture->setPosition(m_maskSize.center());
    // The mask has to come before the picture, whose blend reads the alpha that the mask has
    // written.
    Sprite* const rendered =
        Sprite::create(SpriteFrame::whole(renderToTexture(m_maskSize, {layers.mask, layers.picture})));
    if (!rendered)
        return false;
    rendered->setScale(kShownScale);
    addChild(rendered, kPictureZOrder);
    return true;
}

bool CCirSprite::InitCirSpriteSprite(const std::string& picture, const std::string& mask)
{
    const Layers layers = loadLayers(picture, mask);
    if (!layers)
        return false;
    layers.mask->setBlend(kBlendOverwrite);
    layers.picture->setBlend(kBlendWhereOpaque);
    addChild(layers.mask, kMaskZOrder);
    addChild(layers.picture, kPictureZOrder);
    return true;
}

CCirSprite::Layers CCirSprite::loadLayers(const std::string& picture, const std::string& mask)
{
    const Layers layers{Sprite::create(picture), Sprite::create(mask)};
    // When either sprite is missing, the node keeps its old anchor and size, and the caller gives
    // up.
    if (layers) {
        setAnchorPoint(kAnchorCenter);
        m_maskSize = layers.mask->getContentSize();
        coverMask(layers.picture);
    }
    return layers;
}

void CCirSprite::coverMask(Sprite* picture) const
{
    // A wide picture fitted by its width alone would leave the top and bottom of the hole open.
    const Size size = picture->getContentSize();
    // The larger ratio wins. For a mask of 100 by 100 and a picture of 200 by 100 the ratios are
    // 0.5 and 1, so the scale is 1 and the picture overhangs by 50 on the left and right.
    picture->setScale(std::max(m_maskSize.width / size.width, m_maskSize.height / size.height));
}

void CCirSprite::SetSprite(Sprite* picture)
{
    if (!picture)
        return;
    removeChild(std::exchange(m_pTextureSprite, picture));
    picture->setName("TextureSprite");
    picture->setBlend(kBlendFillHole);
    addChild(picture, kPictureZOrder);
    UpdateSprite();
}

void CCirSprite::SetTexture(Texture* texture)
{
    // A new texture can have another size, so the scale is worked out again once the sprite has
    // accepted it.
    if (m_pTextureSprite && m_pTextureSprite->setTexture(texture))
        UpdateSprite();
}

void CCirSprite::UpdateSprite()
{
    if (m_pTextureSprite)
        coverMask(m_pTextureSprite);
}

void CCirSprite::SetHttpSprite(OnlineImageSprite* sprite)
{
    // The former sprite must lose its callback first, or its download would still refit the
    // picture here.
    DetachHttpInfo();
    m_pHttpSprite = sprite;
    if (sprite)
        sprite->SetCallBack([this](Sprite*) { UpdateSprite(); });
}

void CCirSprite::DetachHttpInfo()
{
    if (m_pHttpSprite)
        m_pHttpSprite->SetCallBack({});
    m_pHttpSprite = nullptr;
}

void CCirSprite::setColor(Rgb color)
{
    Node::setColor(color);
    if (m_pTextureSprite)
        m_pTextureSprite->setColor(color);
}
