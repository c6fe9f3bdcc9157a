/*
 * Builds a loading sign from two sprites of the login layout, a still centre and a ring that turns
 * around it. No pointer to them is kept: removal finds both under the parent by their layout
 * names, so it needs the same parent that they were added to.
 */
#include "ui/widgets/LoadingSpinner.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/layout/Display.h"
#include "ui/layout/NamedLookups.h"
#include "ui/widgets/Popups.h"

using namespace engine;

namespace {

constexpr const char* kCentre = "LoadCenter";
constexpr const char* kRing = "LoadOutSide";
constexpr Vec2 kOffset{0, -88};
constexpr float kTurnSeconds = 2;

Sprite* addPart(const char* name, Node* parent, Vec2 position)
{
    Sprite* const sprite = AddSpriteLoginScene(name, parent);
    // A sprite that the layout cannot supply is passed on as null, and the other part still shows.
    if (sprite) {
        sprite->setZOrder(popupZ::kHigh);
        sprite->setPosition(position);
    }
    return sprite;
}

} // namespace

void addLoadingSpinner(Node* parent)
{
    addLoadingSpinner(parent, g_display.center() + kOffset);
}

void addLoadingSpinner(Node* parent, Vec2 position)
{
    addPart(kCentre, parent, position);
    // Only the ring turns, once every two seconds.
    if (Sprite* const ring = addPart(kRing, parent, position))
        ring->runAction(act::forever(act::rotateBy(kTurnSeconds, 360)));
}

void removeLoadingSpinner(Node* parent)
{
    parent->removeChildByName(kCentre);
    parent->removeChildByName(kRing);
}
