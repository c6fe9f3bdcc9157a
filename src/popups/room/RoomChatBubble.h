#pragma once

#include "engine/scene/Node.h"

#include <string>

/// A speech bubble that fits itself round its text. Its position is just above its tail. The seat that shows it chooses
/// the place and the side, and removes it.
class CRoomChatBubble : public engine::Node {
public:
    /// The sides to which the body can open.
    static constexpr int kOpensRight = 1;
    static constexpr int kOpensLeft = 2;

    static CRoomChatBubble* create(const std::string& text, int side)
    {
        return engine::make<CRoomChatBubble>(text, side);
    }
    using Node::init;
    bool init(const std::string& text, int side);

    /// Builds the bubble at that point of the parent. Call it once.
    void show(engine::Node* parent, int x, int y);

private:
    std::string m_text;
    int m_side = kOpensRight;
};
