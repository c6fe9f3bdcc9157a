/*
 * Puts popups on a scene, with or without a dimming mask, and takes them off again at once or
 * after an animation. openPopup() sets the z-order and then leads to ShowIt() or PopuAddToRoot();
 * wherever a mask is wanted, addMask() makes it and stores it in the popup's user data. The
 * dismissals that shrink a popup end in the same functions that remove one at once. Calls without
 * a parent use GetGlobalScene().
 */
#include "ui/widgets/Popups.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/widgets/PopuLayer.h"

#include <limits>

using namespace engine;

namespace {

constexpr float kSeconds = 0.25f;
constexpr float kSmallScale = 0.5f;

Scene* g_curRunningScene = nullptr;

void addMask(Node* popup, Node* parent, int alpha)
{
    Node* const mask = CPopuLayer::create(withAlpha(kBlack, static_cast<std::uint8_t>(alpha)));
    // The z-order is read just once: a popup at 20000 gets its mask at 19999, and changing the
    // popup's order later does not move the mask.
    parent->addChild(mask, popup->getZOrder() - 1);
    popup->setUserData(mask);
}

void growIn(Node* popup, Node* parent, int maskAlpha)
{
    if (!popup || !parent)
        return;
    addMask(popup, parent, maskAlpha);
    popup->setScale(kSmallScale);
    // This easing runs slightly past full size before it settles there.
    popup->runAction(act::eased(ease::backOut, act::scaleTo(kSeconds, 1)));
    parent->addChild(popup);
}

void shrinkOut(Node* popup, void (*remove)(Node*))
{
    addTouchShield(popup);
    popup->setScale(1);
    // `remove` decides whether the mask goes too. It runs as the last step of the popup's own
    // action, when the shrinking is over.
    popup->runAction(act::sequence(act::eased(ease::backIn, act::scaleTo(kSeconds, kSmallScale)),
                                   act::call([popup, remove] { remove(popup); })));
}

} // namespace

void SetGlobalScene(Scene* scene)
{
    g_curRunningScene = scene;
}

Scene* GetGlobalScene()
{
    // The result is null when no scene was set and none is running; the callers that add or look
    // up a node check for that.
    return g_curRunningScene ? g_curRunningScene : Director::instance().getRunningScene();
}

Node* GetChildFromRoot(std::string_view name)
{
    const Scene* const root = GetGlobalScene();
    return root ? root->getChildByName(name) : nullptr;
}

void openPopup(Node* popup, int zOrder, Entrance entrance, int maskAlpha)
{
    if (!popup)
        return;
    // This has to come first, because addMask() derives the mask's z-order from it.
    popup->setZOrder(zOrder);
    if (entrance == Entrance::Growing)
        ShowIt(popup, maskAlpha);
    else
        PopuAddToRoot(popup, entrance == Entrance::Dimmed, maskAlpha);
}

void PopuAddToRoot(Node* popup, bool withMask, int maskAlpha)
{
    Scene* const root = GetGlobalScene();
    if (!popup || !root)
        return;
    if (withMask)
        addMask(popup, root, maskAlpha);
    root->addChild(popup);
}

void ShowIt(Node* popup, int maskAlpha)
{
    growIn(popup, GetGlobalScene(), maskAlpha);
}

void ShowItParent(Node* popup, Node* parent)
{
    growIn(popup, parent, kMaskAlpha);
}

void movePopup(Node* popup, Scene& scene)
{
    scene.addChild(static_cast<Node*>(popup->getUserData()));
    scene.addChild(popup);
}

Node* addTouchShield(Node* node)
{
    Node* const shield = Node::create();
    shield->addTouchListener()->onBegan = [shield](const Touch&) { return shield->isVisibleInTree(); };
    // The largest z-order puts the shield in front of the node's other children, whatever order
    // they have.
    node->addChild(shield, std::numeric_limits<int>::max());
    return shield;
}

void DismissIt(Node* popup)
{
    shrinkOut(popup, DismissItCallBack);
}

void DismissItCallBack(Node* popup)
{
    // The mask goes first, since the popup may be destroyed once its parent lets go of it, and its
    // user data with it. Clearing the pointer lets a second call find no mask instead of one that
    // may be gone.
    if (auto* const mask = static_cast<Node*>(popup->getUserData())) {
        popup->setUserData(nullptr);
        mask->removeFromParent();
    }
    popup->removeFromParent();
}

void DismissIt_NoBG(Node* popup)
{
    shrinkOut(popup, DismissItCallBack_NoBG);
}

void DismissIt_NoBG_FadeOut(Node* popup)
{
    popup->runAction(act::sequence(act::fadeOut(kSeconds), act::removeSelf()));
}

void DismissItCallBack_NoBG(Node* popup)
{
    popup->removeFromParent();
}

void RemovePopuUpView(std::string_view name)
{
    if (Node* const popup = GetChildFromRoot(name))
        DismissIt(popup);
}

void RemovePopuUpViewIm(std::string_view name)
{
    RemovePopuUpViewImParent(GetGlobalScene(), name);
}

void RemovePopuUpViewImParent(Node* parent, std::string_view name)
{
    // A null parent and an unknown name both end up as null here, and nothing happens.
    if (Node* const popup = parent ? parent->getChildByName(name) : nullptr)
        DismissItCallBack(popup);
}
