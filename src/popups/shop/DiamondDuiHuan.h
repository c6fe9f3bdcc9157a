#pragma once

#include "app/HallData.h"
#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Button;
class EditBox;
class Label;
enum class TouchEvent;
} // namespace engine

/// The exchange of diamonds for a payout. One tab binds the account that is paid to, one exchanges, and one lists whom
/// to ask about other ways. The popup checks what is typed and sends it. What the server says of the account, the
/// contacts and the balance is the session's, and the popup hears of it through the news; a binding or an exchange that
/// is out shows waiting, also in a popup opened again meanwhile.
class CDiamondDuiHuan : public CPopuLayer {
public:
    static CDiamondDuiHuan* create() { return createPopup<CDiamondDuiHuan>(); }
    static void open();

    bool init() override;
    void cleanup() override;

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
        /// Its input holds the value of a binding that waits for its answer.
        void ask(const std::string& askedValue) const;
    };

    void buildBindTab(engine::Node* content);
    void buildExchangeTab(engine::Node* content);
    void buildContactsTab(engine::Node* content);
    void onNews(protocol::News news);
    void UpdateDiamondCount();
    /// The payout account and the contacts as the session holds them.
    void ShowHallData();
    /// Tab 1 with the account as bound, or with its inputs and the bind button while the account is empty. While the
    /// server has not said whether one is bound, neither. A binding that is out shows waiting in both tabs, with what
    /// it asked for in the inputs, for only its answer tells which account is paid to.
    void UpdateBindAli(const std::optional<HallData::PayoutAccount>& bound,
                       const std::optional<HallData::PayoutAccount>& asked);
    /// The exchange button takes no press while an exchange is out.
    void showExchanging();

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
    engine::Node* m_payoutBox = nullptr;
    engine::Label* m_payoutTarget = nullptr;
    engine::EditBox* m_amount = nullptr;
    engine::Button* m_exchangeButton = nullptr;
    std::array<engine::Label*, 3> m_contacts{};
    protocol::NewsListener m_news;
};
