// A node's children, and its way into and out of the running scene.

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

template <class Predicate>
Node* firstOf(const std::vector<Ref<Node>>& nodes, Predicate matches)
{
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

void takeOut(std::vector<Ref<Node>>& nodes, const Node* node)
{
    std::erase_if(nodes, [&](const Ref<Node>& candidate) { return candidate.get() == node; });
}

} // namespace

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->m_zOrder);
}

void Node::addChild(Node* child, int zOrder)
{
    // For a widget with a child holder, the child's parent becomes the holder, not the widget.
    if (child)
        getChildHolder().adopt(*child, zOrder, false);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (child)
        child->m_tag = tag;
    addChild(child, zOrder);
}

void Node::addPart(Node* part, int zOrder)
{
    if (part)
        adopt(*part, zOrder, true);
}

void Node::adopt(Node& node, int zOrder, bool asPart)
{
    // Leaving the old parent first keeps the node in one list at a time. Without cleanup, its
    // actions and timers survive the move.
    node.detach();
    if (node.m_parent)
        return; // It is in the middle of its own removal.
    node.m_parent = this;
    node.m_isPart = asPart;
    node.m_zOrder = zOrder;
    // `siblings` reads the parent and the part flag, and the insertion reads the z, so all three
    // are set beforehand.
    node.takePlaceAmongSiblings();
    if (!asPart)
        owner().onChildAdded(&node);
    // `onChildAdded` may have removed, moved or entered the node, so its state is checked afresh.
    if (m_running && node.m_parent == this && !node.m_running)
        node.onEnter();
}

Node& Node::owner()
{
    // A holder may sit several parts deep. With a widget whose part is a clip, whose part in turn
    // is the holder, the walk goes from holder to clip to widget and stops where `m_childHolder`
    // names the starting node.
    for (Node* node = this; node->m_isPart && node->m_parent; node = node->m_parent) {
        if (node->m_parent->m_childHolder == this)
            return *node->m_parent;
    }
    return *this;
}

void Node::takePlaceAmongSiblings()
{
    auto& nodes = siblings();
    // The insertion point is before the first greater z: a new 1 among 0, 1, 1, 2 lands just
    // before the 2. This needs a sorted list, which is why `setZOrder` takes the node out before
    // putting it back.
    nodes.emplace(std::ranges::upper_bound(nodes, m_zOrder, {}, [](const Ref<Node>& node) { return node->m_zOrder; }),
                  this);
}

void Node::setZOrder(int zOrder)
{
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    // The sibling list may hold the last reference, and taking the node out would then destroy it.
    const Ref<Node> self = this;
    takeOut(siblings(), this);
    takePlaceAmongSiblings();
}

void Node::removeChild(Node* child)
{
    if (child && child->m_parent == &getChildHolder())
        child->removeFromParent();
}

void Node::removeAllChildren()
{
    // Removal changes the list, so the loop walks a copy. `removeChild` checks the parent again
    // and passes by a child that an earlier removal has already moved elsewhere.
    for (const Ref<Node>& child : std::vector(getChildren()))
        removeChild(child);
}

void Node::removeFromParent()
{
    leaveParent(true);
}
void Node::detach()
{
    leaveParent(false);
}

void Node::leaveParent(bool withCleanup)
{
    // `onExit` and `cleanup` may ask for the same removal again; the flag turns such a nested call
    // into a no-op.
    if (!m_parent || m_isLeaving)
        return;
    keepUntilFrameEnd(this);
    m_isLeaving = true;
    // The node still has its parent during `onExit` and `cleanup`, so overrides can look up the
    // tree.
    if (m_running)
        onExit();
    if (withCleanup)
        cleanup();
    m_isLeaving = false;

    if (!m_parent)
        return;
    // `siblings` goes through `m_parent`, so the node leaves the list before the pointer is
    // cleared.
    takeOut(siblings(), this);
    Node* const parent = std::exchange(m_parent, nullptr);
    if (!m_isPart)
        parent->owner().onChildRemoved(this);
}

Node* Node::getChildByName(std::string_view name) const
{
    return firstOf(getChildren(), [&](const Ref<Node>& child) { return child->m_name == name; });
}

Node* Node::getChildByTag(int tag) const
{
    return firstOf(getChildren(), [&](const Ref<Node>& child) { return child->m_tag == tag; });
}

Node* Node::findDescendant(std::string_view name) const
{
    // Parts are searched too, unlike in `getChildByName`.
    for (Node* subnode : getSubnodes()) {
        if (Node* found = subnode->m_name == name ? subnode : subnode->findDescendant(name))
            return found;
    }
    return nullptr;
}

std::vector<Node*> Node::getSubnodes() const
{
    // Both lists are sorted by z, so one split in each gives four runs. Children at -1 and 0 with
    // parts at 0 and 1 come out as child -1, part 0, child 0, part 1.
    const auto upperChildren =
        std::ranges::find_if(m_children, [](const Ref<Node>& node) { return node->m_zOrder >= 0; });
    const auto upperParts = std::ranges::find_if(m_parts, [](const Ref<Node>& node) { return node->m_zOrder > 0; });
    std::vector<Node*> subnodes;
    subnodes.reserve(m_children.size() + m_parts.size());
    subnodes.insert(subnodes.end(), m_children.begin(), upperChildren);
    subnodes.insert(subnodes.end(), m_parts.begin(), upperParts);
    subnodes.insert(subnodes.end(), upperChildren, m_children.end());
    subnodes.insert(subnodes.end(), upperParts, m_parts.end());
    return subnodes;
}

void Node::forEachSubnode(const std::function<void(Node&)>& function)
{
    // The function may add and remove nodes. Removed ones live to the end of the frame, so the pointers stay good.
    for (Node* subnode : getSubnodes()) {
        // Skips a node that an earlier call has removed or moved to another parent.
        if (subnode->m_parent == this)
            function(*subnode);
    }
}

void Node::onEnter()
{
    // Set before the subnodes enter, so a child added by one of their handlers enters at once
    // through `adopt`, and is not entered twice.
    m_running = true;
    Scheduler::instance().setPaused(this, false);
    forEachSubnode([this](Node& subnode) {
        // A subnode's handler may take this node out of the scene, after which the remaining
        // subnodes must not enter.
        if (m_running && !subnode.m_running)
            subnode.onEnter();
    });
}

void Node::onExit()
{
    // Cleared first, which also ends a loop in `advanceActions` that is under way for this node.
    m_running = false;
    Scheduler::instance().setPaused(this, true);
    forEachSubnode([](Node& subnode) {
        if (subnode.m_running)
            subnode.onExit();
    });
}

void Node::cleanup()
{
    stopAllActions();
    Scheduler::instance().unscheduleAll(this);
    forEachSubnode([](Node& subnode) { subnode.cleanup(); });
}

} // namespace engine
