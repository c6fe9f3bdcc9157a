/*
 * Clips its children by drawing the stencil twice around them, first to raise the depth inside its
 * shapes, then to lower it again.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    ClippingNode* const node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::drawTree(DrawList& list, const Transform& toWorld, Rgba color)
{
    if (!m_stencil) {
        Node::drawTree(list, toWorld, color);
        return;
    }
    using enum DrawList::StencilMode;
    const int depth = list.getClip().stencilDepth;
    list.setStencil(Raise, depth);
    m_stencil->visit(list, toWorld, withAlpha(kWhite));
    list.setStencil(Test, depth + 1);
    Node::drawTree(list, toWorld, color);
    list.setStencil(Lower, depth + 1);
    m_stencil->visit(list, toWorld, withAlpha(kWhite));
    // Puts back the depth found on entry: from 1, the children are tested at 2 and later siblings
    // at 1.
    list.setStencil(Test, depth);
}

} // namespace engine
