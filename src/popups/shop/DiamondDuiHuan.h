#pragma once

#include "app/HallData.h"
#include "protocol/RequestLatch.h"
#include "ui/widgets/PopuLayer.h"

#include <array>
#include <string>

namespace engine {
class Button;
class EditBox;
class Label;
enum class TouchEvent;
} // namespace engine

/// The exchange of diamonds for a payout. One tab binds the account that is paid to, one exchanges, and one lists whom
/// to ask about other ways. The popup checks what is typed and sends it; the protocol client brings the answers, and
/// calls ShowHallData() when the server's word on the account or the contacts arrives while the popup is open.
class CDiamondDuiHuan : public CPopuLayer {
public:
    static CDiamondDuiHuan* create() { return createPopup<CDiamondDuiHuan>(); }
    static void open();

    bool init() override;

    void UpdateDiamondCount();
    /// Whatever came of an exchange, the button may send the next.
    void OnExchangeAnswered() { m_exchange.release(); }
    void OnBindAnswered() { m_binding.release(); }
    /// A result of 0 means that the payout account is bound.
    void UpdateBindAli(int result);
    /// The payout account and the contacts as the controller holds them.
    void ShowHallData();

private:
    struct Tab {
        engine::Button* button = nullptr;
        engine::Node* content = nullptr;
    };

    /// A value of the payout account: an input until it is bound, and plain text from then on.
    struct BindField {
        engine::EditBox* input = nullptr;
        engine::Label* text = nullptr;

        void show(const std::string& boundValue) const;
    };

    void buildBindTab(engine::Node* content);
    void buildExchangeTab(engine::Node* content);
    void buildContactsTab(engine::Node* content);
    /// Tab 1 with the account as bound, or with its inputs and the bind button while the account is empty.
    void showPayoutAccount(const HallData::PayoutAccount& account);

    void LeftBtnCallBack(const Tab& tab, engine::TouchEvent event);
    void ResetLeftBtn();
    void OnLeftBtnSelect(const Tab& tab);
    void BindAliPayBtnCallBack();
    void DuiHuanAliPayBtnCallBack();

    std::array<Tab, 3> m_tabs;
    BindField m_account;
    BindField m_name;
    engine::Button* m_bindButton = nullptr;
    engine::Label* m_balance = nullptr;
    engine::Label* m_payoutTarget = nullptr;
    engine::EditBox* m_amount = nullptr;
    std::array<engine::Label*, 3> m_contacts{};
    protocol::RequestLatch m_exchange{protocol::Link::Hall};
    /// The account shows as bound from the press; should the answer be lost, what the server had confirmed shows again.
    protocol::RequestLatch m_binding{protocol::Link::Hall, [this] { ShowHallData(); }};
};
