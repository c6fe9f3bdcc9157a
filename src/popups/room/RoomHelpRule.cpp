#include "popups/room/RoomHelpRule.h"

#include "table/rules/HandEvaluator.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

#include <fmt/format.h>

#include <array>

using namespace engine;

namespace {

constexpr Vec2 kHiddenPlace{-400, 0};
constexpr float kWideScreenScale = 0.82f;

/// From the best hand downwards.
constexpr std::array kRowTexts{"str_royal_flush", "str_straight_flush", "str_four_kind",  "str_full_house",
                               "str_flush",       "str_straight",       "str_three_kind", "str_two_pair",
                               "str_one_pair",    "str_hight_card"};
constexpr int kRowCount = kRowTexts.size();

} // namespace

bool CRoomHelpRule::init()
{
    usePack("SubPack/RoomRule");
    const LayoutFile layout = roomLayout();
    Sprite* const board = layout.sprite("ruleBoard", this);
    if (g_display.aspect2_1To2_2)
        board->setScale(kWideScreenScale * g_display.ratioX);
    closeOnTouchOutside(board);

    m_highlight = layout.sprite("RuleHightLight1", board);
    HideLightType();
    layout.image("HelpTipImg", board);
    layout.caption("HelpTitleFont", "str_newer_help_title_cardtype", board);
    for (int row = 1; row <= kRowCount; ++row)
        layout.caption(fmt::format("CardType{}", row), kRowTexts[row - 1], board);
    return true;
}

void CRoomHelpRule::ShowHelp()
{
    slideIn(kHiddenPlace);
    HideLightType();
}

void CRoomHelpRule::close()
{
    slideOut(kHiddenPlace, [this] { HideHelp(); });
}

void CRoomHelpRule::HideHelp()
{
    HideLightType();
    setVisible(false);
    DisableSwallowTouches();
}

void CRoomHelpRule::ShowHighLightType(int handType)
{
    const int row = static_cast<int>(rules::HandType::RoyalFlush) - handType + 1;
    if (row < 1 || row > kRowCount)
        return HideLightType();

    m_highlight->setVisible(true);
    m_highlight->setPosition(roomLayout().position(fmt::format("RuleHightLight{}", row)));
}

void CRoomHelpRule::HideLightType()
{
    m_highlight->setVisible(false);
}
