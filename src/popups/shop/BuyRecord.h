#pragma once

#include "ui/widgets/PopuLayer.h"

namespace engine {
class ListView;
class Node;
} // namespace engine

/// The player's past purchases, as the controller holds them. It asks the server for them when it opens, and the
/// protocol client calls ShowRecords() when they arrive. Its pictures are frames of the shop's packs.
class CBuyRecord : public CPopuLayer {
public:
    static CBuyRecord* create() { return createPopup<CBuyRecord>(); }
    static void open();

    bool init() override;
    /// Lists the records that the controller holds now.
    void ShowRecords();

private:
    engine::Node* m_emptyTip = nullptr;
    engine::ListView* m_list = nullptr;
};
