#pragma once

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

private:
    void LoadGiftList();
    engine::Node* addRow(texasGift_t& gift);
    void GetRewardCallBack(texasGift_t& gift);

    engine::ScrollView* m_rows = nullptr;
    engine::Node* m_emptyTip = nullptr;
};
