#pragma once

#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

#include <map>

/// The daily login reward: five days with their chips, today among them, and a button that claims it. No button opens
/// it; the protocol client does when the server offers the reward. The button shows while the reward can be taken and
/// no claim is out, from this popup or from the list of free rewards, which shows waiting in its place; the received
/// mark once the server says it is taken.
class CLoginReward : public CPopuLayer {
public:
    static CLoginReward* create() { return createPopup<CLoginReward>(); }
    /// Opens it for the server's offer, unless it is open already: an offer that comes again leaves it as it is.
    static void offer(const std::map<int, int>& dayChips, int today);

    bool init() override;

    /// Days count from 1.
    void InitReward(const std::map<int, int>& dayChips, int today);

private:
    void GetRewardCallBack();
    /// Draws the button and the mark from the controller's record and the claim that is out.
    void UpdateGet();

    engine::Node* m_centre = nullptr;
    engine::Node* m_getButton = nullptr;
    engine::Node* m_receivedMark = nullptr;
    protocol::NewsListener m_news;
};
