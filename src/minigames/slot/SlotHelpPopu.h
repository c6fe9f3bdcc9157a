#pragma once

#include "minigames/slot/SlotRules.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Label;
}

/// The pay table of the slot machine. It borrows the machine's pictures, so it lives only while that is open. Call
/// `SetBet`, then `ShowHelp`, then the setters of its texts.
class CSlotHelpPopu : public CPopuLayer {
public:
    static CSlotHelpPopu* create() { return createPopup<CSlotHelpPopu>(); }

    void SetBet(int bet) { m_bet = bet; }
    void ShowHelp(const slot::PayTable& payTable);

    void SetHelpTitle(const std::string& text);
    void SetHelpContent1(const std::string& text);
    /// The format takes the top prize as a text.
    void SetHelpContent2(const std::string& format);

private:
    int m_bet = slot::kBetStep;
    std::int64_t m_topPrize = 0;
    engine::Label* m_title = nullptr;
    engine::Label* m_content1 = nullptr;
    engine::Label* m_content2 = nullptr;
};
