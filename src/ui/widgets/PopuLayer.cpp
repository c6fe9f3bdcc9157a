/*
 * Gives popups their touch handling, their slides and the release of their textures.
 * TouchLayerInit() installs the listener; after that, the start and the end of a touch together
 * decide whether close() is called. Packs and sprites are noted in lists while the popup is built,
 * and cleanup() works them off. slideOut() and slideIn() undo each other's changes to visibility,
 * touch claiming and the shield.
 */
#include "ui/widgets/PopuLayer.h"

#include "engine/actions/Actions.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/layout/WidgetBuilders.h"
#include "ui/widgets/Popups.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;

} // namespace

CPopuLayer* CPopuLayer::create(Rgba color)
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

Sprite* CPopuLayer::ZelcoScale9Init(const std::string& image, const std::string& name)
{
    initWithColor(withAlpha(kWhite));
    Sprite* const background = ZelcoScale9BG(image, name);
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

bool CPopuLayer::onTouchBegan(const Touch& /*touch*/)
{
    // Judged when the touch begins, so a finger put down too early does not close the popup
    // however late it is lifted.
    m_touchMayClose = support::Clock::ticks() >= m_closesFrom;
    return true;
}

void CPopuLayer::onTouchEnded(const Touch& touch)
{
    if (m_touchMayClose && m_panel && isVisible() && !m_panel->getWorldBounds().contains(touch.location))
        close();
}

void CPopuLayer::cleanup()
{
    // Each exchange empties its list, so a second cleanup() releases nothing twice. A pack used
    // twice is listed twice and unloaded twice.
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

void CPopuLayer::usePackLater(const std::string& pack)
{
    CPackTextureMgr::instance()->DecodePackAhead(pack);
    // Listed already now, so cleanup() unloads the pack whether or not its part was ever shown.
    m_packs.push_back(pack);
}

void CPopuLayer::releaseTextureOnCleanup(Sprite* sprite)
{
    m_spritesToRelease.emplace_back(sprite);
}

void CPopuLayer::slideIn(Vec2 from)
{
    // This may interrupt a slide out. Its remaining steps would hide the popup again, and its
    // shield would go on blocking taps, so both go first.
    stopAllActions();
    removeChild(std::exchange(m_shield, nullptr));
    setVisible(true);
    EnableSwallowTouches();
    setPosition(from);
    runAction(act::moveTo(kSlideSeconds, {}));
}

void CPopuLayer::slideOut(Vec2 to, std::function<void()> done)
{
    // The shield also marks a slide out under way: a second call is ignored, together with its
    // `done`.
    if (m_shield)
        return;
    m_shield = addTouchShield(this);
    const auto hide = [this] {
        removeChild(std::exchange(m_shield, nullptr));
        setVisible(false);
        DisableSwallowTouches();
    };
    stopAllActions();
    // `done` is a step after `hide`, so it finds the shield gone and may call slideIn().
    runAction(act::sequence(act::moveTo(kSlideSeconds, to), act::call(hide), act::call(std::move(done))));
}
