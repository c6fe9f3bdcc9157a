#pragma once

#include "minigames/slot/SlotRules.h"
#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
}

/// The pay table of the slot machine. It borrows the machine's pictures, so it lives only while that is open. Call
/// `SetBet`, then `ShowHelp`, then the setters of its texts.
class CSlotHelpPopu : public CPopuLayer {
public:
    static CSlotHelpPopu* create() { return createPopup<CSlotHelpPopu>(); }

    bool init() override;
    void cleanup() override;

    void SetBet(int bet) { m_bet = bet; }
    void ShowHelp(const slot::PayTable& payTable);

    void SetHelpTitle(const std::string& text);
    void SetHelpContent1(const std::string& text);
    /// The format takes the top prize as a text. Before the server has announced it, the line shows nothing.
    void SetHelpContent2(const std::string& format);

private:
    /// Rows that the server has not announced show their usual pay for the smallest bet.
    void showPays(const slot::PayTable& payTable);
    void showTopPrize();

    protocol::NewsListener m_news;
    int m_bet = slot::kBetStep;
    std::optional<std::int64_t> m_topPrize;
    std::string m_topPrizeFormat;
    std::vector<engine::Label*> m_pays;
    engine::Label* m_title = nullptr;
    engine::Label* m_content1 = nullptr;
    engine::Label* m_content2 = nullptr;
};
