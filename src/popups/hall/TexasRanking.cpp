/*
 * Lists the ranking held by CZelcoMain and shows the player's own figures with it. init builds the
 * fixed parts and then calls LoadRankingItem, which fills the labels and rows; news of a ranking
 * calls it again, so one method covers both the waiting and the loaded state. A row's button leads
 * through WorldRankingCallBack to that player's table.
 */
#include "popups/hall/TexasRanking.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "popups/hall/ProfileRules.h"
#include "popups/hall/RankedPlayer.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"
#include "ui/widgets/RowList.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kLayout = "RankingPopu.json";
constexpr int kRankingTitle = 1;
constexpr int kNameLength = 10;
constexpr PressFeedback kPress{.shade = 168};
constexpr std::uint8_t kAwayOpacity = 70;
constexpr RowList kRows{{898, 488}, 116, 88, {525, 60}, 116};
/// The words in the frame names of the first three ranks.
constexpr std::array kMedals{"one", "two", "three"};

// When prepareToFollow returns false, the popup stays and no scene is loaded.
void WorldRankingCallBack(int userId)
{
    if (prepareToFollow(userId))
        CZelcoMain::instance()->LoadGameRoomScene();
}

// Ranks 1 to 3 get a medal and a matching ground for the head, others a plain number. Rank 3 takes
// kMedals[2], hence ranklistPop/num_three_icon.png, while 4 or 0 is written as text; the range
// check also keeps the index inside the array.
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

    // The id is captured by value, since the tap comes after this call has ended, when the ranking
    // may have been replaced.
    Button* const button = layout.button("TableGPS", "str_ranking_follow",
                                         onTap([id = player.userId] { WorldRankingCallBack(id); }, kPress), row);
    // A player with a nonzero away cannot be followed from here: the button stays in place but is
    // dimmed and disabled.
    if (player.away != 0) {
        button->setEnabled(false);
        button->setOpacity(kAwayOpacity);
    }
    return row;
}

} // namespace

bool CTexasRanking::init()
{
    setName(popupName::kRanking);
    usePack("SubPack/ranklistPop");
    const LayoutFile layout(kLayout);
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("SubBG", centre));
    layout.sprite("SubTitle", centre)->setTexture(Localized_Subtitle_Font(kRankingTitle));
    layout.caption("TitleText", "str_ranking_title", centre);
    layout.button("CloseBtn", onTap([this] { close(); }), centre);
    layout.sprite("RankingTitleBG", centre);
    layout.caption("RankingFont", "str_money_rank", centre);
    layout.button("WorldSelect", "str_world_rank_list", onTap({}, kPress), centre);
    buildOwnValues(layout, centre);

    m_list = layout.scrollView("ContentScrollView", centre);
    m_list->setScrollBarEnabled(false);
    m_emptyTip = layout.caption("NoRankingTip", "str_ranking_empty", centre);
    // Comes after the labels, the list and the tip are made, as it writes to them all.
    LoadRankingItem();
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::Ranking)
            LoadRankingItem();
    });
    return true;
}

void CTexasRanking::cleanup()
{
    // Listening ends before the base class cleans up, so that late news does not call
    // LoadRankingItem on a popup being taken down.
    m_news.stop();
    CPopuLayer::cleanup();
}

// Keeps the three labels whose text LoadRankingItem sets; the captions stay as they are.
void CTexasRanking::buildOwnValues(const LayoutFile& layout, Node* centre)
{
    Node* const block = layout.node("MyRankingNode", centre);
    layout.sprite("MyRankBG", block);
    layout.caption("RankingMyName", "str_my_rank", block);
    m_ownRank = layout.label("RankingMyScore", block);
    m_ownMoney = layout.label("RankingMyMoney", block);
    layout.caption("RankingMyScoreHistory1", "str_best_rank", block);
    m_bestRank = layout.label("RankingMyScoreHistory2", block);
}

void CTexasRanking::LoadRankingItem()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    const bool hasCome = controller.m_hasRanking;
    removeLoadingSpinner(this);
    if (!hasCome)
        addLoadingSpinner(this);
    m_ownRank->setText(hasCome ? ownRankText(controller.m_ownRanking.rank) : "");
    m_ownMoney->setText(hasCome ? std::to_string(controller.m_ownRanking.money) : "");
    // The ranking that is on its way may better the best rank.
    m_bestRank->setText(hasCome ? std::to_string(DrUserDefault::getInstance()->getIntegerForKey(setting::kBestRank))
                                : "");

    const LayoutFile layout(kLayout);
    const std::vector<texasRanking_t>& players = controller.m_ranking;
    kRows.fill(m_list, players.size(), [&](std::size_t index) { return addRow(layout, players[index], m_list); });
    // An empty list before the ranking has come means waiting, so the tip needs both conditions.
    m_emptyTip->setVisible(hasCome && players.empty());
}
