#pragma once

#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

struct texasGift_t;

namespace engine {
class ScrollView;
}

/// The free rewards that wait to be collected: that of the day, and that of a new version. The controller holds both,
/// and the protocol client pays them out. A reward whose claim is out keeps its row, which shows the claim waiting, in
/// this list or in one opened later: its answer takes the row away, and a claim lost with the link gives the row its
/// button back. The list says that it is empty only once the server has spoken of both; until then it shows that it
/// waits.
class CTexasGiftPopu : public CPopuLayer {
public:
    static CTexasGiftPopu* create() { return createPopup<CTexasGiftPopu>(); }
    static void open();

    bool init() override;

private:
    /// Shows what the controller's records offer now.
    void LoadGiftList();
    engine::Node* addRow(texasGift_t& gift);
    void GetRewardCallBack(texasGift_t& gift);

    engine::ScrollView* m_rows = nullptr;
    engine::Node* m_emptyTip = nullptr;
    /// A claim that gets no answer gives its row back, and the server's word at the next login decides.
    protocol::NewsListener m_news;
};
