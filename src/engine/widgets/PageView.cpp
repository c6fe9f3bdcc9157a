/*
 * Turns a horizontal list into pages, each taken to be as wide as the view, with a row of dots for
 * them. Drags and the wheel end in scrollToPage, which sets m_page, starts the scroll and redraws
 * the dots. m_page is the page being scrolled to, so it changes before the view arrives; the turn
 * callback waits for onCameToRest.
 */
#include "engine/widgets/PageView.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.35f;
/// A flick this fast turns the page however short it is.
constexpr float kFlickSpeed = 250;
constexpr float kDotRadius = 6;
constexpr float kDotGap = 14;
constexpr std::uint8_t kOtherDotOpacity = 110;

Node* makeDot(const SpriteFrame& frame)
{
    if (frame)
        return Sprite::create(frame);
    DrawNode* dot = DrawNode::create();
    dot->fillCircle({}, kDotRadius, withAlpha(kWhite));
    return dot;
}

} // namespace

PageView::PageView() : m_indicator(Node::create())
{
    m_indicator->setVisible(false);
    addPart(m_indicator, 1);
    setDirection(ScrollDirection::Horizontal);
    setBounces(true);
    setScrollBarEnabled(false);
}

void PageView::scrollToPage(int page)
{
    // Without pages the upper bound would be -1, so it is held at 0.
    m_page = std::clamp(page, 0, std::max(getPageCount() - 1, 0));
    scrollTo({static_cast<float>(m_page) * getContentSize().width, 0}, kTurnSeconds);
    rebuildIndicator();
}

void PageView::jumpToPage(int page)
{
    scrollToPage(page);
    // Replaces the timed scroll that scrollToPage has just started.
    scrollTo({static_cast<float>(m_page) * getContentSize().width, 0});
}

void PageView::setIndicatorEnabled(bool enabled)
{
    m_indicator->setVisible(enabled);
}

void PageView::setIndicatorY(float y)
{
    m_indicator->setPositionY(y);
}

void PageView::setIndicatorColor(Rgb currentPage)
{
    m_currentDotColor = currentPage;
    rebuildIndicator();
}

void PageView::setIndicatorPicture(std::string_view picture, ImageSource source)
{
    m_dotFrame = findPicture(picture, source);
    rebuildIndicator();
}

void PageView::onDragEnded(Vec2 velocity)
{
    const float place = getOffset().x / std::max(getContentSize().width, 1.0f);
    const float flicked = velocity.x > 0 ? std::ceil(place) : std::floor(place);
    // At place 1.3, a flick at 300 goes to page 2 and one at -300 to page 1. Below 250 the nearest
    // page wins, here 1.
    scrollToPage(static_cast<int>(std::abs(velocity.x) >= kFlickSpeed ? flicked : std::round(place)));
}

void PageView::onWheel(Vec2 notches)
{
    // A touchpad sends a stream of small turns, which must not race through all the pages.
    if (notches.x != 0 && !isScrolling())
        scrollToPage(m_page + (notches.x > 0 ? 1 : -1));
}

void PageView::onCameToRest()
{
    // A copy, so that the callback may set another one while it runs.
    if (const TurnCallback callback = m_turnCallback)
        callback(this);
}

void PageView::layOut()
{
    ListView::layOut();
    // Removing items may leave m_page past the last one.
    m_page = std::min(m_page, std::max(getPageCount() - 1, 0));
    rebuildIndicator();
}

void PageView::rebuildIndicator()
{
    const Size dotSize = m_dotFrame ? m_dotFrame.rect.size() : Size{2 * kDotRadius, 2 * kDotRadius};
    const float stride = dotSize.width + kDotGap;
    // Centres the row. In a view 300 wide, three plain dots have a stride of 12 + 14 = 26, so
    // their middles are at 124, 150 and 176.
    Vec2 place{(getContentSize().width - stride * static_cast<float>(getPageCount() - 1)) / 2, dotSize.height / 2};
    m_indicator->removeAllChildren();
    for (int page = 0; page < getPageCount(); ++page, place.x += stride) {
        Node* dot = makeDot(m_dotFrame);
        dot->setPosition(place);
        dot->setColor(page == m_page ? m_currentDotColor : kWhite);
        dot->setOpacity(page == m_page ? kOpaque : kOtherDotOpacity);
        m_indicator->addChild(dot);
    }
}

} // namespace engine
