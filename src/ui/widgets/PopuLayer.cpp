#include "ui/widgets/PopuLayer.h"

#include "ui/layout/PackTextureMgr.h"
#include "ui/layout/WidgetBuilders.h"
#include "ui/widgets/Popups.h"

CPopuLayer* CPopuLayer::create(engine::Rgba color)
{
    auto* const layer = createPopup<CPopuLayer>();
    layer->initWithColor(color);
    return layer;
}

bool CPopuLayer::TouchLayerInit()
{
    EnableTouchOnce();
    return true;
}

engine::Sprite* CPopuLayer::ZelcoScale9Init(const std::string& image, const std::string& name)
{
    initWithColor(engine::withAlpha(engine::kWhite));
    engine::Sprite* const background = ZelcoScale9BG(image, name);
    addChild(background);
    return background;
}

void CPopuLayer::EnableTouchOnce()
{
    m_listener = listenForTouches();
}

void CPopuLayer::EnableSwallowTouches()
{
    if (m_listener)
        m_listener->swallows = true;
}

void CPopuLayer::DisableSwallowTouches()
{
    if (m_listener)
        m_listener->swallows = false;
}

void CPopuLayer::DisableTouch()
{
    removeTouchListener(std::exchange(m_listener, nullptr));
}

void CPopuLayer::close()
{
    DismissIt(this);
}

void CPopuLayer::onTouchEnded(const engine::Touch& touch)
{
    if (m_panel && !m_panel->getWorldBounds().contains(touch.location))
        close();
}

void CPopuLayer::cleanup()
{
    for (const std::string& pack : std::exchange(m_packs, {}))
        CPackTextureMgr::instance()->UnLoadPackTexture(pack);
    for (const auto& sprite : std::exchange(m_spritesToRelease, {}))
        CPackTextureMgr::instance()->RemoveSpriteTexture(sprite);
    ColorLayer::cleanup();
}

void CPopuLayer::usePack(const std::string& pack)
{
    CPackTextureMgr::instance()->LoadPackTexture(pack);
    m_packs.push_back(pack);
}

void CPopuLayer::releaseTextureOnCleanup(engine::Sprite* sprite)
{
    m_spritesToRelease.emplace_back(sprite);
}
