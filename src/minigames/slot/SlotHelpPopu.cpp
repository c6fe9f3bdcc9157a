/*
 * Builds the pay table page from the layout file and fills each row with the server's pay, or with
 * a built-in figure where the server has given none. `ShowHelp` makes the labels, and `showPays`
 * writes them then and again when pay table news comes. The top prize line needs both a prize and
 * a format, so a change of either redraws it through `showTopPrize`.
 */
#include "minigames/slot/SlotHelpPopu.h"

#include "app/ZelcoMain.h"
#include "minigames/slot/SlotPress.h"
#include "ui/Screen.h"

#include <fmt/format.h>

using namespace engine;

namespace {

struct helpItem_t {
    std::array<slot::Symbol, slot::kReelCount> symbols;
    /// Shown for a row that the server has not announced.
    int usualPay;
};

using enum slot::Symbol;

// The order is tied to the pay table: a row's number there is its index plus one, so the first
// entry is looked up as 1 and the last as 22. The first `kBigRowCount` entries also take the big
// layout.
constexpr helpItem_t kRows[] = {
    {{Red7, Red7, Red7}, 1000},
    {{Blue7, Blue7, Blue7}, 100},
    {{Diamond, Diamond, Diamond}, 50},
    {{Crown, Crown, Crown}, 20},
    {{Cherry, Cherry, Cherry}, 10},
    {{Bell, Bell, Bell}, 8},
    {{Orange, Orange, Orange}, 8},
    {{Watermelon, Watermelon, Watermelon}, 5},
    {{Lemon, Lemon, Lemon}, 5},
    {{Bar, Bar, Bar}, 5},
    {{Red7, Red7, Any}, 3},
    {{Blue7, Blue7, Any}, 3},
    {{Diamond, Diamond, Any}, 3},
    {{Any, Red7, Red7}, 3},
    {{Any, Blue7, Blue7}, 3},
    {{Any, Diamond, Diamond}, 3},
    {{Red7, Any, Red7}, 3},
    {{Blue7, Any, Blue7}, 3},
    {{Diamond, Any, Diamond}, 3},
    {{Same, Same, Any}, 2},
    {{Any, Same, Same}, 2},
    {{Same, Any, Same}, 2},
};

constexpr int kBigRowCount = 2;
constexpr int kColumnCount = 3;
constexpr int kLineHeight = 60;

Label* addRow(const LayoutFile& layout, int index, Node* parent)
{
    const bool isBig = index < kBigRowCount;
    const std::string size = isBig ? "Big" : "Small";
    const int place = isBig ? index : index - kBigRowCount;
    const int line = place / kColumnCount;
    Node* const row = layout.image(fmt::format("SlotItem{}{}", size, place % kColumnCount + 1), parent);
    row->setPosition(row->getPosition() - Vec2(0, line * kLineHeight));
    for (int reel = 0; reel < slot::kReelCount; ++reel) {
        layout.sprite(fmt::format("{}ItemSprite{}", size, reel + 1), row)
            ->setFrame(fmt::format("slot_help_element_{}.png", slot::pictureOf(kRows[index].symbols[reel])));
    }
    return layout.label(size + "ItemText", row);
}

} // namespace

bool CSlotHelpPopu::init()
{
    // Opened before the server's pay table, it fills in when the table comes.
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::SlotPayTable)
            showPays(CZelcoMain::instance()->m_slotPayTable);
    });
    return true;
}

void CSlotHelpPopu::cleanup()
{
    // The listener's callback uses `this`, so it is stopped before the layer is taken down.
    m_news.stop();
    CPopuLayer::cleanup();
}

void CSlotHelpPopu::ShowHelp(const slot::PayTable& payTable)
{
    const LayoutFile layout(slot::kLayout);
    Node* const page = layout.node("SlotHelpNode", layout.node("CenterNode", this));
    layout.sprite("SlotHelpBG", page);
    m_title = layout.label("SlotHelpTitleText", page);
    m_content1 = layout.label("SlotHelpTipText1", page);
    m_content2 = layout.label("SlotHelpTipText2", page);
    layout.button("SlotHelpCloseBtn", onSlotTap([this] { close(); }), page);
    layout.image("SlotHelpContentBG", page);

    // The index into `m_pays` must match the one into `kRows`, so labels of an earlier call may
    // not stay in front.
    m_pays.clear();
    for (int index = 0; index < std::ssize(kRows); ++index)
        m_pays.push_back(addRow(layout, index, page));
    showPays(payTable);
}

void CSlotHelpPopu::showPays(const slot::PayTable& payTable)
{
    for (int index = 0; index < std::ssize(m_pays); ++index) {
        // A label that the layout did not give keeps its place as null, so that later rows do not
        // shift.
        if (!m_pays[index])
            continue;
        const auto announced = payTable.find(index + 1);
        // The product is left as a sum to read: at a bet of 300, an announced pay of 20 gives "300
        // * 20", while a row not announced gives "100 * 20" at any bet.
        m_pays[index]->setText(announced != payTable.end()
                                   ? fmt::format("{} * {}", m_bet, announced->second)
                                   : fmt::format("{} * {}", slot::kBetStep, kRows[index].usualPay));
    }
    m_topPrize = slot::topPrize(payTable, m_bet);
    showTopPrize();
}

void CSlotHelpPopu::SetHelpTitle(const std::string& text)
{
    m_title->setText(text);
}

void CSlotHelpPopu::SetHelpContent1(const std::string& text)
{
    m_content1->setText(text);
}

void CSlotHelpPopu::SetHelpContent2(const std::string& format)
{
    m_topPrizeFormat = format;
    showTopPrize();
}

void CSlotHelpPopu::showTopPrize()
{
    // News of the pay table may come before `ShowHelp` has made the label.
    if (!m_content2)
        return;
    if (!m_topPrize || m_topPrizeFormat.empty()) {
        m_content2->setText({});
        return;
    }
    const std::string prize = wtoformatNumberBlindEn_label(*m_topPrize);
    // If the format cannot be filled with the prize, it is shown as it stands.
    m_content2->setText(checkedFormat(m_topPrizeFormat, std::array{FormatArg(prize)}).value_or(m_topPrizeFormat));
}
