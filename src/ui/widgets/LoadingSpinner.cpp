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

Sprite* addPart(const char* name, Node* parent)
{
    Sprite* const sprite = AddSpriteLoginScene(name, parent);
    if (sprite) {
        sprite->setZOrder(popupZ::kHigh);
        sprite->setPosition(g_display.center() + kOffset);
    }
    return sprite;
}

} // namespace

void addLoadingSpinner(Node* parent)
{
    addPart(kCentre, parent);
    if (Sprite* const ring = addPart(kRing, parent))
        ring->runAction(act::forever(act::rotateBy(kTurnSeconds, 360)));
}

void removeLoadingSpinner(Node* parent)
{
    parent->removeChildByName(kCentre);
    parent->removeChildByName(kRing);
}
