/*
 * Checks what HallData answers from the lists that the hall sends, what it forgets when the
 * account changes, and how it stores personal messages. The first tests fill its public fields
 * directly and need no server. The message tests write or read the file in a fresh profile and
 * compare it byte by byte, so a change of the file format shows here.
 */
#include "app/HallData.h"

#include "tests/app/ProfileFixture.h"

using namespace std::string_literals;

namespace {

TEST(HallData, FindsTheRoomThatHoldsAnAmount)
{
    HallData hall;
    EXPECT_EQ(hall.GetLevelByMoney(50).level, 0);
    hall.m_roomLists[1] = {{.level = 1, .smallBlind = 5, .minMoney = 100, .maxMoney = 500}};
    hall.m_roomLists[2] = {{.level = 2, .smallBlind = 50, .minMoney = 1000}};
    // The three rooms leave gaps: 11 to 99 and 501 to 999 lie in none of them.
    hall.m_roomLists[3] = {{.level = 3, .smallBlind = 1, .minMoney = 0, .maxMoney = 10}};

    // Both ends of a range belong to the room, so 100 and 500 are level 1. Room 2 sets no maximum
    // and takes 5,000,000,000. 501 is in no range and falls to level 3, and so does -1, but with a
    // blind of 0 because it is below that room's minimum of 0.
    const struct {
        std::int64_t money;
        int level;
        int smallBlind;
    } cases[] = {{100, 1, 5}, {500, 1, 5}, {501, 3, 1}, {1000, 2, 50}, {5'000'000'000, 2, 50}, {-1, 3, 0}};
    for (const auto& [money, level, smallBlind] : cases) {
        EXPECT_EQ(hall.GetLevelByMoney(money).level, level) << money;
        EXPECT_EQ(hall.GetLevelByMoney(money).smallBlind, smallBlind) << money;
    }

    // With the level given, the maximum does not count: 200 is above room 3's 10 and still gets
    // its blind. The minimum does: 200 is below room 2's 1000, which leaves the level but a blind
    // of 0.
    EXPECT_EQ(hall.GetBlindRoomByMoney(3, 200).smallBlind, 1);
    EXPECT_EQ(hall.GetBlindRoomByMoney(2, 200).smallBlind, 0);
    EXPECT_EQ(hall.GetBlindRoomByMoney(2, 200).level, 2);
    // No list was sent for level 4, so not even the level comes back.
    EXPECT_EQ(hall.GetBlindRoomByMoney(4, 200).level, 0);
}

TEST(HallData, AnswersForWhatTheServerHasNotSent)
{
    HallData hall;
    // Without any counts the total is a fixed 10000. Once there are some it is their sum, 12 + 30
    // = 42, while a single key that is missing gives 100.
    EXPECT_EQ(hall.GetSumOnLineCount(), 10000);
    hall.m_onlineCounts = {{5, 12}, {10, 30}};
    EXPECT_EQ(hall.GetSumOnLineCount(), 42);
    EXPECT_EQ(hall.GetOnlineCount(10), 30);
    EXPECT_EQ(hall.GetOnlineCount(20), 100);

    hall.m_ranking = {{.userId = 4, .rank = 1}, {.userId = 9, .rank = 2}};
    EXPECT_EQ(hall.GetRankingUserInfo(9).rank, 2);
    EXPECT_EQ(hall.GetRankingUserInfo(5).userId, 0);
}

TEST(HallData, AnotherAccountIsToldNothingOfTheLastButWhatTheHallSaysOfItself)
{
    HallData hall;
    // Each field gets a value that differs from its default, so that the checks below can tell a
    // cleared field from a kept one.
    hall.InitGiftItem();
    hall.InitRoomFaceConfig();
    hall.m_roomLists[1] = {{.level = 1, .smallBlind = 5}};
    hall.m_roomTaxes[1] = {{.roomType = 1, .smallBlind = 5, .tax = "10"}};
    hall.m_onlineCounts = {{5, 12}};
    hall.m_serverAreas = {{.id = 2, .name = "Asia"}};
    hall.m_ranking = {{.userId = 7, .rank = 1}};
    hall.m_persionalMsgList = {{.text = "welcome"}};
    hall.m_systemMsgList = {{.text = "maintenance"}};
    hall.m_hasSystemMessages = true;
    hall.m_newestVersion = {.number = 6700};
    hall.AddShopBuyItem({.payChannelId = 2});
    hall.m_legacyShopItems = {{.productId = "chips_1"}};
    hall.m_contacts.weChat = "help";
    hall.m_slotPayTable = {{1, 50}};
    hall.m_ownRanking = {.text = "7th", .money = 900, .rank = 7};
    hall.m_hasRanking = true;
    hall.m_lastRankingRequestTime = 1000;
    hall.m_hasRecord = true;
    hall.m_buyRecords = std::vector<buyRecordInfo_t>{{.itemCount = 275'000}};
    hall.m_payoutAccount = {{.account = "alex@example.org", .name = "Alex Doe"}};
    // The right side is built in full before it is assigned, so each gift keeps its own kind.
    for (texasGift_t* gift : {&hall.m_loginGift, &hall.m_versionGift})
        *gift = {.text = "gift", .kind = gift->kind, .available = true, .isKnown = true, .amount = 10};
    hall.m_luckyWheel = {.freeSpins = 2, .ruleValue = 5, .infoTime = 1000, .secondsToMidnight = 60};
    hall.m_luckyWheel.prizes["Gifts"][1]["GiftNum"] = 500;
    // isTold is set to false because a fresh answer has true; a false left over would stand for a
    // result still to be told.
    hall.m_luckyWheel.answer = {.result = icSVar(1), .chips = 60'000, .isShowing = true, .isTold = false};
    hall.m_slot = {.answer = {.result = icSVar(1), .chips = 50'900}, .isUnsettled = true};

    hall.ForgetAccount();

    // Every field, in order: one added to HallData stops this from compiling until it is named here, and what another
    // account sees of it is checked below.
    const auto& [roomLists, roomTaxes, onlineCounts, serverAreas, roomFaces, ranking, ownRanking, hasRanking,
                 lastRankingRequestTime, hasRecord, personalMessages, systemMessages, hasSystemMessages, newestVersion,
                 shopItems, legacyShopItems, buyRecords, payoutAccount, contacts, loginGift, versionGift, luckyWheel,
                 slotPayTable, slot] = hall;

    // The account's
    EXPECT_EQ(ownRanking.rank, 0);
    EXPECT_EQ(ownRanking.money, 0);
    EXPECT_EQ(ownRanking.text, "");
    EXPECT_FALSE(hasRanking);
    EXPECT_EQ(lastRankingRequestTime, 0);
    EXPECT_FALSE(hasRecord);
    EXPECT_FALSE(buyRecords);
    EXPECT_FALSE(payoutAccount);
    // Forgetting resets the gifts but not their kinds, which tell the two apart.
    EXPECT_EQ(loginGift.kind, GiftKind::Login);
    EXPECT_EQ(versionGift.kind, GiftKind::NewVersion);
    for (const texasGift_t* gift : {&loginGift, &versionGift})
        EXPECT_FALSE(gift->available || gift->isKnown || gift->amount != 0);
    EXPECT_EQ(luckyWheel.freeSpins, 0);
    // The default here is 1 and not 0, so clearing the wheel to zeros would be wrong.
    EXPECT_EQ(luckyWheel.ruleValue, 1);
    EXPECT_EQ(luckyWheel.infoTime, 0);
    EXPECT_EQ(luckyWheel.secondsToMidnight, 0);
    for (const HallData::SpinAnswer* answer : {&luckyWheel.answer, &slot.answer}) {
        EXPECT_FALSE(answer->result);
        EXPECT_FALSE(answer->chips);
        EXPECT_FALSE(answer->isShowing);
        EXPECT_TRUE(answer->isTold);
    }
    EXPECT_FALSE(slot.isUnsettled);

    // The hall's, and the device's
    EXPECT_EQ(roomLists.size(), 1U);
    EXPECT_EQ(roomTaxes.size(), 1U);
    EXPECT_EQ(onlineCounts.size(), 1U);
    EXPECT_EQ(serverAreas.size(), 1U);
    EXPECT_EQ(roomFaces.size(), 34U);
    EXPECT_EQ(ranking.size(), 1U);
    EXPECT_EQ(personalMessages.size(), 1U);
    EXPECT_EQ(systemMessages.size(), 1U);
    EXPECT_TRUE(hasSystemMessages);
    EXPECT_EQ(newestVersion.number, 6700);
    EXPECT_TRUE(shopItems);
    EXPECT_EQ(legacyShopItems.size(), 1U);
    EXPECT_EQ(contacts.weChat, "help");
    // The wheel is cleared in part: the prizes stay while the spins, times and answer of the
    // account go.
    EXPECT_EQ(luckyWheel.prizes["Gifts"][1]["GiftNum"].ToInt(), 500);
    EXPECT_EQ(slotPayTable.size(), 1U);
}

TEST(HallData, KnowsTheFramesOfEveryExpression)
{
    HallData hall;
    hall.InitRoomFaceConfig();
    EXPECT_EQ(hall.m_roomFaces.size(), 34u);
    EXPECT_EQ(hall.m_roomFaces.at(19).frameCount, 29);
    for (const int id : {21, 29, 210, 218})
        EXPECT_EQ(hall.m_roomFaces.at(id).frameCount, 4);
}

// Gives the message tests a profile of their own and the bytes of one record to build files from.
class MessageFileTest : public ProfileFixture {
protected:
    static constexpr const char* kFile = "PersionalMsg.bin";
    /// Time 258, 6 January, and the length of the text.
    const std::string kHead = "\x02\x01\0\0\0\0\0\0\x01\0\0\0\x06\0\0\0"s;
    // The length takes four bytes, lowest first, and counts the text without a closing zero, so it
    // is 2 for "hi".
    const std::string kRecord = kHead + "\x02\0\0\0hi"s;

    HallData m_hall;
};

TEST_F(MessageFileTest, WritesTheFileFormat)
{
    // An empty list still writes a file, which holds the count of 0 and nothing else.
    m_hall.SaveMessageRecord();
    EXPECT_EQ(readFile(kFile), "\0\0\0\0"s);

    // The last member is left out of the file, so it does not come back at the next start.
    m_hall.m_persionalMsgList = {{"hi", 1, 6, 258, "not stored"}};
    m_hall.SaveMessageRecord();
    EXPECT_EQ(readFile(kFile), "\x01\0\0\0"s + kRecord);
}

TEST_F(MessageFileTest, TheNextStartKeepsTheFiftyNewest)
{
    // The messages go in newest first, with the times 59 down to 1. Together with today's they are
    // 60, and the fifty newest are today's and the 49 from 59 down to 11. They come back oldest
    // first, which puts 11 at the front.
    for (int time = 59; time > 0; --time)
        m_hall.m_persionalMsgList.push_back({std::string(3000, 'x'), 1, 1, time});
    m_hall.addPersonalMessage("today's reward");

    HallData next;
    next.LoadMessageRecord();
    ASSERT_EQ(next.m_persionalMsgList.size(), 50u);
    EXPECT_EQ(next.m_persionalMsgList.front().time, 11);
    // A text of 3000 bytes is cut to 2047.
    EXPECT_EQ(next.m_persionalMsgList.front().text.size(), 2047u);
    EXPECT_EQ(next.m_persionalMsgList.back().text, "today's reward");
    EXPECT_EQ(next.m_persionalMsgList.back().month, 6);
}

TEST_F(MessageFileTest, ADamagedFileGivesTheRecordsBeforeTheDamage)
{
    // A negative count gives nothing, and a huge one gives what the file really holds. A text
    // length of 2048, one above the limit, or of -1 ends the reading, so the good record after it
    // is not reached. A text that the file cuts short keeps the bytes that are there. A zero byte
    // ends the text "x" but not the reading, so "hi" still follows.
    const struct {
        std::string bytes;
        std::vector<std::string> texts;
    } cases[] = {
        {"", {}},
        {"\xff\xff\xff\xff"s + kRecord, {}},
        {"\xff\xff\xff\x7f"s + kRecord, {"hi"}},
        {"\x03\0\0\0"s + kRecord + kHead + "\x00\x08\0\0"s + std::string(2048, 'x') + kRecord, {"hi"}},
        {"\x03\0\0\0"s + kRecord + kHead + "\xff\xff\xff\xff"s + kRecord, {"hi"}},
        {"\x02\0\0\0"s + kRecord + kHead + "\x09\0\0\0cut"s, {"hi", "cut"}},
        {"\x02\0\0\0"s + kHead + "\x03\0\0\0x\0y"s + kRecord, {"x", "hi"}},
    };
    for (const auto& [bytes, expected] : cases) {
        writeFile(kFile, bytes);
        // The same object loads each file, so loading has to replace the list and not add to it.
        m_hall.LoadMessageRecord();
        std::vector<std::string> texts;
        for (const userSystemMsg_t& record : m_hall.m_persionalMsgList)
            texts.push_back(record.text);
        EXPECT_EQ(texts, expected);
    }
}

} // namespace
