#pragma once

#include "protocol/News.h"
#include "support/Clock.h"
#include "table/rules/BuyInRules.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

/// Lets the player choose how many chips to bring to the table, and holds his two automatic buy-in preferences.
/// Confirming asks for the seat; in mid-hand it leaves the amount for the table to buy when the hand ends. While a
/// request for a seat or for chips is out, from this popup or from the table's top-up at the end of a hand, the
/// confirmation is switched off until its answer comes or its link changes: that answer is on its way. Between hands,
/// a top-up that is still pending, such as one whose answer its link lost, is not asked for again.
class CRoomBuyInPop : public CPopuLayer {
public:
    static constexpr const char* kName = "BuyInPop";

    static CRoomBuyInPop* create() { return createPopup<CRoomBuyInPop>(); }
    /// Opens the popup for a watcher who taps a free seat, or tells him that he cannot afford it.
    static void openForSeat(int seat);
    /// Opens it for the seated player, who has `stack` on the table.
    static void openForTopUp(int seat, int stack);

    bool init() override;

    /// A server seat.
    void SetWantSeatID(int seat) { m_wantedSeat = seat; }
    /// Shows the money and the bounds; the slider stays where it is and decides the amount.
    void UpdateBuyInPop(std::int64_t money, int minimum, int maximum);
    /// The same, with the slider moved to the amount `current`.
    void StandUpBuyInPop(std::int64_t money, int minimum, int maximum, int current);
    /// Shows the player's money as it is now.
    void UpdateMoney();

private:
    static void open(int seat, const rules::BuyInOffer& offer);

    void InitView();
    void showAmount(int amount);
    void UpdateSliderMoney();
    void UpdateSliderByMoney(int amount);
    void OnRaiseSlider();
    void AddCoinCallBack();
    void SureBuyInCallBack();
    /// Switches the confirmation off, and says so on it, while a sit-down is out.
    void showAsked();

    engine::Label* m_moneyLabel = nullptr;
    engine::Label* m_minimumLabel = nullptr;
    engine::Label* m_maximumLabel = nullptr;
    engine::Slider* m_slider = nullptr;
    engine::Node* m_indicator = nullptr;
    engine::Label* m_amountLabel = nullptr;
    engine::Button* m_sureButton = nullptr;

    rules::BuyInRange m_range;
    int m_wantedSeat = 0;
    int m_amount = 0;
    int m_lastPercent = 0;
    support::Clock::Duration m_lastTick{};
    protocol::NewsListener m_news;
};
