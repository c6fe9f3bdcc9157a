#include "popups/room/RoomHelpRule.h"

#include "app/ZelcoMain.h"
#include "table/rules/HandEvaluator.h"
#include "ui/Screen.h"

#include <fmt/format.h>

#include <array>

namespace act = engine::act;

namespace {

constexpr engine::Vec2 kHiddenPlace{-400, 0};
constexpr float kSlideTime = 0.2f;
constexpr float kWideScreenScale = 0.82f;

/// From the best hand downwards.
constexpr std::array kRowTexts{"str_royal_flush", "str_straight_flush", "str_four_kind",  "str_full_house",
                               "str_flush",       "str_straight",       "str_three_kind", "str_two_pair",
                               "str_one_pair",    "str_hight_card"};
constexpr int kRowCount = kRowTexts.size();

LayoutFile tableLayout()
{
    return LayoutFile(CZelcoMain::instance()->GetRoomJsonValueMap());
}

} // namespace

bool CRoomHelpRule::init()
{
    usePack("SubPack/RoomRule");
    const LayoutFile layout = tableLayout();
    engine::Sprite* const board = layout.sprite("ruleBoard", this);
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
    stopAllActions();
    setVisible(true);
    setPosition(kHiddenPlace);
    runAction(act::moveTo(kSlideTime, {}));
    HideLightType();
}

void CRoomHelpRule::close()
{
    stopAllActions();
    runAction(act::sequence(act::moveTo(kSlideTime, kHiddenPlace), act::call([this] { HideHelp(); })));
}

void CRoomHelpRule::HideHelp()
{
    HideLightType();
    setVisible(false);
}

void CRoomHelpRule::ShowHighLightType(int handType)
{
    const int row = static_cast<int>(rules::HandType::RoyalFlush) - handType + 1;
    if (row < 1 || row > kRowCount)
        return HideLightType();

    m_highlight->setVisible(true);
    m_highlight->setPosition(tableLayout().position(fmt::format("RuleHightLight{}", row)));
}

void CRoomHelpRule::HideLightType()
{
    m_highlight->setVisible(false);
}
