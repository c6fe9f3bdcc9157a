#pragma once

#include "protocol/RequestLatch.h"
#include "ui/widgets/PopuLayer.h"

#include <map>

/// The daily login reward: five days with their chips, today among them, and a button that claims it. No button opens
/// it; the protocol client does when the server offers the reward.
class CLoginReward : public CPopuLayer {
public:
    static CLoginReward* create() { return createPopup<CLoginReward>(); }

    bool init() override;

    /// Days count from 1.
    void InitReward(const std::map<int, int>& dayChips, int today);
    /// The server has granted the claim, or says after a login that today's reward is taken.
    void UpdateGet();
    /// The server offers the reward again, as it does at each login: it is still to be taken.
    void ShowClaimable();

private:
    void GetRewardCallBack();

    engine::Node* m_centre = nullptr;
    engine::Node* m_getButton = nullptr;
    engine::Node* m_receivedMark = nullptr;
    /// While the claim is out, the button is hidden.
    protocol::RequestLatch m_claim{protocol::Link::Hall, [this] { m_getButton->setVisible(true); }};
};
