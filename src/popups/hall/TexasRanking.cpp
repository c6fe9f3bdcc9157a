#include "popups/hall/TexasRanking.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/hall/ProfileRules.h"
#include "popups/hall/RankedPlayer.h"
#include "ui/Screen.h"
#include "ui/widgets/RowList.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kRankingTitle = 1;
constexpr int kNameLength = 10;
constexpr PressFeedback kPress{.shade = 168};
constexpr std::uint8_t kAwayOpacity = 70;
constexpr RowList kRows{{898, 488}, 116, 88, {525, 60}, 116};
/// The words in the frame names of the first three ranks.
constexpr std::array kMedals{"one", "two", "three"};

void WorldRankingCallBack(int userId)
{
    if (prepareToFollow(userId))
        CZelcoMain::instance()->LoadGameRoomScene();
}

void addRank(const LayoutFile& layout, int rank, Node* row)
{
    if (rank < 1 || rank > std::ssize(kMedals)) {
        layout.label("UserRankingString", std::to_string(rank), row);
        return;
    }
    const char* const medal = kMedals[rank - 1];
    layout.sprite("MsgIogo", row)->setFrame(fmt::format("ranklistPop/num_{}_icon.png", medal));
    layout.sprite("UserHeaderBG", row)->setFrame(fmt::format("ranklistPop/num_{}_bg.png", medal));
}

Node* addRow(const LayoutFile& layout, const texasRanking_t& player, Node* list)
{
    Node* const row = layout.node("ItemNode", list);
    layout.sprite("ItemBG", row);
    addHeadAt(layout.sprite("UserHeaderSprite", row), headOf(player));
    addRank(layout, player.rank, row);
    layout.label("MsgContent", getSubName(player.nickName, kNameLength), row);
    layout.label("MsgData", std::to_string(player.money), row);

    Button* const button = layout.button("TableGPS", "str_ranking_follow",
                                         onTap([id = player.userId] { WorldRankingCallBack(id); }, kPress), row);
    if (player.away != 0) {
        button->setEnabled(false);
        button->setOpacity(kAwayOpacity);
    }
    return row;
}

void LoadRankingItem(const LayoutFile& layout, const std::vector<texasRanking_t>& players, ScrollView* list)
{
    kRows.fill(list, players.size(), [&](std::size_t index) { return addRow(layout, players[index], list); });
}

void addOwnValues(const LayoutFile& layout, Node* centre)
{
    const HallData::OwnRanking& own = CZelcoMain::instance()->m_ownRanking;
    Node* const block = layout.node("MyRankingNode", centre);
    layout.sprite("MyRankBG", block);
    layout.caption("RankingMyName", "str_my_rank", block);
    layout.label("RankingMyScore", ownRankText(own.rank), block);
    layout.label("RankingMyMoney", std::to_string(own.money), block);
    layout.caption("RankingMyScoreHistory1", "str_best_rank", block);
    layout.label("RankingMyScoreHistory2",
                 std::to_string(DrUserDefault::getInstance()->getIntegerForKey(setting::kBestRank)), block);
}

} // namespace

bool CTexasRanking::init()
{
    usePack("SubPack/ranklistPop");
    const LayoutFile layout("RankingPopu.json");
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("SubBG", centre));
    layout.sprite("SubTitle", centre)->setTexture(Localized_Subtitle_Font(kRankingTitle));
    layout.caption("TitleText", "str_ranking_title", centre);
    layout.button("CloseBtn", onTap([this] { close(); }), centre);
    layout.sprite("RankingTitleBG", centre);
    layout.caption("RankingFont", "str_money_rank", centre);
    layout.button("WorldSelect", "str_world_rank_list", onTap({}, kPress), centre);
    addOwnValues(layout, centre);

    const std::vector<texasRanking_t>& players = CZelcoMain::instance()->m_ranking;
    ScrollView* const list = layout.scrollView("ContentScrollView", centre);
    list->setScrollBarEnabled(false);
    LoadRankingItem(layout, players, list);
    if (players.empty())
        layout.caption("NoRankingTip", "str_ranking_empty", centre);
    return true;
}
