#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node whose children show only inside the shapes of a stencil, usually a `DrawNode`. The stencil lies in this
/// node's space and is not shown itself; only its outline counts, not its opacity. Touches are not clipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil);

    std::string_view getKind() const override { return "clip"; }

    /// Without a stencil nothing is clipped.
    void setStencil(Node* stencil) { m_stencil = stencil; }

protected:
    void drawTree(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    Ref<Node> m_stencil;
};

} // namespace engine
