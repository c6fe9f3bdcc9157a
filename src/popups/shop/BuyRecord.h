#pragma once

#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class ListView;
class Node;
} // namespace engine

/// The player's past purchases, as the session holds them. It asks the server for them when it opens, and fills when
/// they come: until the server has sent them, or while a request for them is out, it shows that it waits. Its pictures
/// are frames of the shop's packs.
class CBuyRecord : public CPopuLayer {
public:
    static CBuyRecord* create() { return createPopup<CBuyRecord>(); }
    static void open();

    bool init() override;
    void cleanup() override;

private:
    /// Lists the records that the session holds now.
    void ShowRecords();

    engine::Node* m_emptyTip = nullptr;
    engine::ListView* m_list = nullptr;
    protocol::NewsListener m_news;
};
