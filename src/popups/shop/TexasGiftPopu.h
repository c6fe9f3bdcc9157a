#pragma once

#include "protocol/RequestLatch.h"
#include "ui/widgets/PopuLayer.h"

struct texasGift_t;

namespace engine {
class ScrollView;
}

/// The free rewards that wait to be collected: that of the day, and that of a new version. The controller holds both,
/// and the protocol client pays them out.
class CTexasGiftPopu : public CPopuLayer {
public:
    static CTexasGiftPopu* create() { return createPopup<CTexasGiftPopu>(); }
    static void open();

    bool init() override;

    /// Shows what the controller's records offer now, but for a reward whose claim is out.
    void LoadGiftList();

private:
    engine::Node* addRow(texasGift_t& gift);
    void GetRewardCallBack(texasGift_t& gift);
    protocol::RequestLatch& claimOf(const texasGift_t& gift);

    engine::ScrollView* m_rows = nullptr;
    engine::Node* m_emptyTip = nullptr;
    /// A claim that gets no answer gives its row back, and the server's word at the next login decides.
    protocol::RequestLatch m_loginClaim{protocol::Link::Hall, [this] { LoadGiftList(); }};
    protocol::RequestLatch m_versionClaim{protocol::Link::Hall, [this] { LoadGiftList(); }};
};
