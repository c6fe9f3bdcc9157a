/*
 * Shows the money ranking in the left column and lets the player follow someone on it.
 * addRankingBoard builds the frame and the empty list once; UpdateRankingBoard then refills the
 * list from the controller's ranking, on ranking news and on account news. Each row carries a
 * button that leads to WorldRankingCallBack, which leaves for the room.
 */
#include "scenes/lobby/SeaSumHall.h"

#include "app/ZelcoMain.h"
#include "popups/hall/RankedPlayer.h"
#include "ui/Screen.h"
#include "ui/widgets/RowList.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// The heights are those of a 16:9 screen, and grow with a taller one.
constexpr Size kBoardSize{368, 378};
constexpr Size kMinInnerSize{348, 368};
constexpr float kTitleHeight = 84;
constexpr float kRowHeight = 84;
constexpr float kListPadding = 4;
constexpr float kTabletLift = 68;

constexpr std::size_t kMaxRows = 10;
constexpr int kNameLength = 5;
constexpr const char* kMedalFrames[] = {"ranking/hall_rank_first.png", "ranking/hall_rank_second.png",
                                        "ranking/hall_rank_third.png"};

} // namespace

void CSea_SumHall::addRankingBoard()
{
    Node* const board = m_layout.node("RankingNode", m_leftColumn);
    if (g_display.aspectBelow1_4)
        board->setPositionY(board->getPosition().y + kTabletLift);

    // Only the list takes up the extra height, as the title stays at 84. A ratio of 1 gives a
    // board of 378 and a list of 294; a ratio of 1.25 gives 472.5 and 388.5.
    const float height = kBoardSize.height * g_display.ratioY;
    m_layout.image("RankingBG", board)->setContentSize({kBoardSize.width, height});
    m_rankingList = m_layout.scrollView("TopTenScrollView", board);
    m_rankingList->setScrollBarEnabled(false);
    m_rankingList->setContentSize({kMinInnerSize.width, height - kTitleHeight});

    Node* const title = m_layout.image("RankTitleBG", board);
    m_layout.sprite("AddFriendLogo", title);
    m_layout.caption("RankTitleFont", "str_money_rank_pre_ten", title);
    m_layout.image("AddFriendRewardBG", title);
    m_layout.label("AddFriendRewardText", title);
}

void CSea_SumHall::UpdateRankingBoard()
{
    LoadRankingTenItem(CZelcoMain::instance()->m_ranking);
}

void CSea_SumHall::LoadRankingTenItem(const std::vector<texasRanking_t>& ranking)
{
    // The first row's centre lies at x 348 / 2 = 174 and y 4 + 42 = 46, which keeps the padding of
    // 4 at its edge. Ten rows take 10 * 84 + 8 = 848.
    const RowList rows{.leastSize = {kMinInnerSize.width, std::trunc(kMinInnerSize.height * g_display.ratioY)},
                       .heightPerRow = kRowHeight,
                       .spareHeight = 2 * kListPadding,
                       .firstRow = {kMinInnerSize.width / 2, kListPadding + kRowHeight / 2},
                       .stride = kRowHeight};
    // A shorter ranking gives fewer rows, an empty one none, and entries after the tenth are
    // ignored.
    rows.fill(m_rankingList, std::min(ranking.size(), kMaxRows),
              [&](std::size_t index) { return addRankingRow(ranking[index], static_cast<int>(index) + 1); });
}

Node* CSea_SumHall::addRankingRow(const texasRanking_t& entry, int place)
{
    Node* const row = m_layout.node("RankingItemNode", m_rankingList);
    m_layout.sprite("RankSplitLine", row);

    addHeadAt(m_layout.sprite("RankUserHeader", row), headOf(entry));

    // Medals go by the rank in the entry, so rank 2 takes the second frame and
    // "ranking_icon_2.png". Any rank outside 1 to 3, zero included, shows the place in the list
    // instead. The lower bound also keeps the index rank - 1 from going negative.
    if (entry.rank >= 1 && entry.rank <= std::ssize(kMedalFrames)) {
        m_layout.sprite("RankUserHeaderFrame", row)->setFrame(kMedalFrames[entry.rank - 1]);
        m_layout.sprite("RankingIcon", row)->setFrame(fmt::format("ranking_icon_{}.png", entry.rank));
    } else if (BitmapLabel* const number = BitmapLabel::create("Fonts/hall_ranking.fnt", std::to_string(place))) {
        number->setName("RankingText");
        number->setPosition(m_layout.position("RankingText"));
        row->addChild(number);
    }
    m_layout.label("RankingUserName", getSubName(entry.nickName, kNameLength), row);
    m_layout.label("RankingUserScore", wtoformatNumber_label(entry.money), row);

    // The id is copied because the entry belongs to the controller's list, which may change while
    // the row is on screen.
    const auto follow = [this, userId = entry.userId] { WorldRankingCallBack(userId); };
    m_layout.button("TableGPS", onTap(follow, {.shade = 168}), row)->setEnabled(entry.away == 0);
    return row;
}

void CSea_SumHall::WorldRankingCallBack(int userId)
{
    // If the preparation fails, the lobby stays as it is.
    if (prepareToFollow(userId))
        playHideAnim(NextScene::Room);
}
