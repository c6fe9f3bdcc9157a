#pragma once

#include "engine/scene/Node.h"

#include <array>

class LayoutFile;

namespace engine {
class Sprite;
}

/// A miniature of the table, in the raised or the flat view, with the look that the player has chosen. It bears a tick
/// while its view is the chosen one.
class TablePreview : public engine::Node {
public:
    static TablePreview* create(const LayoutFile& layout, bool flat)
    {
        return engine::make<TablePreview>(layout, flat);
    }

    bool init(const LayoutFile& layout, bool flat);

    /// Shows the controller's choices as they are now.
    void showLook();

private:
    using Node::init;

    void addPlayers(const LayoutFile& layout);

    bool m_flat = false;
    engine::Sprite* m_room = nullptr;
    engine::Sprite* m_tick = nullptr;
    std::array<engine::Sprite*, 2> m_tableHalves{};
    std::array<engine::Sprite*, 5> m_board{};
    engine::Node* m_ownHand = nullptr;
};
