/*
 * Checks the smaller things around a table: props and expressions, chat bubbles, the player card,
 * the choice of cards to show, the prop cooldown and the cut of chat text. The fixture enters a
 * table and feeds it its settings, because its tests act on the live room scene, by calling its
 * handlers or by adding popups to the root. The last two tests call plain functions and need no
 * table.
 */
#include "app/UserData.h"
#include "engine/scene/Sprite.h"
#include "popups/room/ChatRules.h"
#include "popups/room/PropCooldown.h"
#include "popups/room/RoomChatBubble.h"
#include "popups/room/RoomPlayerInfo.h"
#include "popups/room/RoomShowCardBoardEye.h"
#include "support/Clock.h"
#include "support/SVar.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "tests/protocol/ProtocolFixture.h"
#include "ui/widgets/Popups.h"

#include <climits>

namespace {

class TableExtras : public ProtocolFixture {
protected:
    void SetUp() override
    {
        enterTable();
        receive(static_cast<unsigned>(Command::TableBaseInfo), tableSettings(1));
    }

    static CGameRoom& room() { return *controller().GetRoomScene(); }
    // The node carries the item's number in its name, and the result is null once the effect has
    // gone.
    static engine::Sprite* effect(int itemId)
    {
        return dynamic_cast<engine::Sprite*>(findNode("Interaction" + std::to_string(itemId)));
    }

    /// Plays an item to its end, and gives the number of different frames that it showed.
    std::size_t framesShownBy(int itemId)
    {
        room().OnCMDHeGuanFace(1, itemId, 2);
        std::vector<engine::Rect> frames;
        // The first look that finds no sprite ends the loop, so an item that creates none gives 0.
        // Frames are told apart by their rectangle, and one shown twice counts once.
        EXPECT_TRUE(stepUntil([&] {
            const engine::Sprite* const sprite = effect(itemId);
            if (sprite && std::ranges::count(frames, sprite->getFrame().rect) == 0)
                frames.push_back(sprite->getFrame().rect);
            return !sprite;
        })) << itemId;
        return frames.size();
    }
};

TEST_F(TableExtras, EveryPropAndExpressionOnOfferPlaysAndGoes)
{
    for (const int id : {1, 2, 3, 4, 5, 6, 10, 50, 90, 170, 220, 250})
        EXPECT_GE(framesShownBy(id), 2U) << id;
    for (int item = 1; item <= 16; ++item)
        EXPECT_GE(framesShownBy(chat::expressionId(1, item)), 6U) << item;
    for (int item = 1; item <= 18; ++item)
        EXPECT_EQ(framesShownBy(chat::expressionId(2, item)), 4U) << item;
    for (int item = 1; item <= 35; ++item)
        EXPECT_EQ(framesShownBy(chat::expressionId(3, item)), 1U) << item;
}

TEST_F(TableExtras, UnknownItemsPlayNothingAndUnknownSeatsHarmNothing)
{
    // 7 follows the offered 1 to 6, and 60 lies between 50 and 90: a number near a valid one must
    // not fall back on it.
    for (const int id : {INT_MIN, -1, 0, 7, 60, 999, 1000, 1020, 2999, 3000, 3011, 3336, INT_MAX})
        EXPECT_EQ(framesShownBy(id), 0U) << id;

    room().OnCMDHeGuanFace(255, 3, 200);
    advance(0.9f);
    ASSERT_TRUE(effect(3));
    EXPECT_EQ(effect(3)->getPosition(), engine::Vec2(0, 274)) << "the dealer stands in for an unknown target";

    icSVar tip;
    tip["SeatID"] = 255;
    room().onPropByMoney(tip);
    EXPECT_FALSE(findNode("DealerTip"));
}

TEST_F(TableExtras, ABubbleStaysOnTheScreenWhateverItsText)
{
    // Nothing, format signs, broken UTF-8, a line far too wide and a text far too tall: none may
    // push the body past a width of 250 or beyond the heights 0 and 720.
    const std::string texts[] = {"", "%s%n%", "\xFF\xC0 \xE5\xA5", std::string(5'000, 'W'), std::string(80, '\n')};
    for (const std::string& text : texts) {
        CRoomChatBubble* const bubble = CRoomChatBubble::create(text, CRoomChatBubble::kOpensLeft);
        bubble->show(room().GetTableUpdateNode(), 276, 276);
        step();
        const engine::Rect body = bubble->getChildren().front()->getWorldBounds();
        EXPECT_LE(body.top(), 720);
        EXPECT_GE(body.y, 0);
        EXPECT_LE(body.width, 250);
    }
}

TEST_F(TableExtras, ThePlayerCardShowsMoneyBeyond32Bits)
{
    icSVar info;
    // 5,000,000,000 is above the 4,294,967,295 that 32 unsigned bits hold, so a cut value would
    // not read 5B.
    info["Money"] = icSVar(5'000'000'000LL);
    info["WinTimes"] = 1;
    info["LostTimes"] = 2;
    CRoomPlayerInfo* const card = CRoomPlayerInfo::create();
    PopuAddToRoot(card);
    card->ShowPlayerInfo(info, g_MyUserData);

    EXPECT_EQ(textOf("UserInfoSumCoin"), "5B");
    EXPECT_EQ(textOf("UserInfoWinRatio"), "Win rate: 33.33%");
}

TEST_F(TableExtras, AChoiceOfCardsBetweenHandsIsSentAtOnce)
{
    g_RoomConfig.SetGameStatus(TablePhase::Ending);
    g_RoomConfig.m_autoShowCard = ShowCardChoice::Second;
    CRoomShowCardBoardEye* const board = CRoomShowCardBoardEye::create();
    board->SetGameRoomView(&room());
    PopuAddToRoot(board);
    board->ShowCardView(0x10E, 0x207);

    EXPECT_FALSE(findNode("ShowCardWindowNew"));
    // The second card goes in the first place of the body and 0 fills the other.
    EXPECT_EQ(bodyAt(table(), 4417), Body().h(0x207).h(0).bytes);
}

TEST(PropCooldown, LastsSixWholeSeconds)
{
    const support::VirtualClock clock;
    const std::int64_t now = support::Clock::seconds();
    EXPECT_EQ(propCooldownLeft(now), 6);
    // Five of the six seconds are over, so 1 is left.
    EXPECT_EQ(propCooldownLeft(now - 5), 1);
    EXPECT_EQ(propCooldownLeft(now - 6), 0);
    EXPECT_EQ(propCooldownLeft(0), 0);
}

TEST(ChatText, IsCutByCharactersAndKeptOnOneLine)
{
    std::string full;
    for (int count = 0; count < chat::kMaxLength; ++count)
        full += "好";
    EXPECT_EQ(chat::shownText(full), full);
    // The ellipsis comes on top of the kMaxLength characters and stands for all that was cut.
    EXPECT_EQ(chat::shownText(full + std::string(10'000, 'x')), full + "…");
    EXPECT_EQ(chat::shownText("a\n\nb"), "a  b");
    // Bytes that are not valid UTF-8 pass through unchanged.
    EXPECT_EQ(chat::shownText("\xFF%s\xE5\xA5"), "\xFF%s\xE5\xA5");
    EXPECT_EQ(chat::shownText(""), "");
}

} // namespace
