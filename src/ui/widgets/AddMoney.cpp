/*
 * Builds a number out of pictures, floats it up the screen and starts the coin shower. setNumber()
 * lays out the pictures and hides them, and PlayAnim() then shows, moves and removes the node.
 * showGain() runs these steps in the order they need.
 */
#include "ui/widgets/AddMoney.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "ui/layout/Display.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/layout/Resources.h"
#include "ui/widgets/Popups.h"

#include <cmath>

using namespace engine;

namespace {

// The sign comes first, then the digits from the left: -120 gives "losemin", "lose1", "lose2" and
// "lose0". Zero counts as a win.
std::vector<std::string> pictureNames(int amount, const std::string& prefix)
{
    const std::string kind = prefix + (amount < 0 ? "lose" : "win");
    std::vector<std::string> names{kind + (amount < 0 ? "min" : "add") + ".png"};
    // Widened first, because the smallest int has no positive counterpart in an int.
    for (const char digit : std::to_string(std::abs(std::int64_t{amount})))
        names.push_back(kind + digit + ".png");
    return names;
}

} // namespace

void CAddMoney::setNumber(int amount, const std::string& prefix)
{
    removeAllChildren();
    m_size = {};
    float x = 0;
    for (const std::string& name : pictureNames(amount, prefix)) {
        Sprite* const picture = Sprite::create(pictureNamed(name));
        // A missing picture leaves no gap, as neither the position nor the size moves on.
        if (!picture)
            continue;
        const Size size = picture->getContentSize();
        picture->setAnchorPoint({0, 0});
        picture->setPosition(x, 0);
        addChild(picture);
        // Pictures start at whole positions, while the size adds up the full widths: two of 10.5
        // start at 0 and 10 and give a width of 21. The height is that of the last picture.
        x = std::trunc(x + size.width);
        m_size = {m_size.width + size.width, size.height};
    }
    // Must follow the loop, since setOpacity() reaches only the pictures already added.
    setOpacity(0);
}

void CAddMoney::PlayAnim()
{
    // The fades and the delay add up to the two seconds of the move. A shorter sequence would
    // remove the node before it has finished rising.
    runAction(act::together(act::moveBy(2, {0, 100}),
                            act::sequence(act::fadeIn(0.3f), act::delay(1.5f), act::fadeOut(0.2f), act::removeSelf())));
}

void CAddMoney::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    for (const auto& picture : getChildren())
        picture->setOpacity(opacity);
}

// The node's own scale is left alone, so the pictures keep their positions.
void CAddMoney::setScale(float scale)
{
    for (const auto& picture : getChildren())
        picture->setScale(scale);
}

CAddMoney* showGain(int amount, Node* parent, int zOrder)
{
    CAddMoney* const gain = CAddMoney::create();
    gain->setNumber(amount);
    // The width is known only after setNumber(). Half of it is taken off because the origin is the
    // left edge.
    gain->setPosition(g_display.center() - Vec2{gain->GetSize().width / 2, 0});
    parent->addChild(gain, zOrder);
    gain->PlayAnim();
    return gain;
}

void showCoinShower()
{
    constexpr float kTopMargin = 80;
    engine::Node* const shower = CreateParticle("Anim/particles/particle_money.plist");
    if (!shower)
        return;
    shower->setPosition(g_display.visibleSize.width / 2, g_display.visibleSize.height - kTopMargin);
    openPopup(shower, popupZ::kCoinShower);
}
