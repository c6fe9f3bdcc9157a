#include "table/scene/RoomConfig.h"

#include "app/UserData.h"

#include <gtest/gtest.h>

#include <string>

TEST(RoomConfig, EachTableSizeUsesItsOwnPlaces)
{
    const std::string expected[] = {"",       "5",       "46",       "258",       "1469", "13579",
                                    "134679", "2345678", "12346789", "123456789", ""};
    for (int size = 0; size < std::ssize(expected); ++size) {
        std::string places;
        for (int place = -1; place <= 10; ++place) {
            if (CRoomConfig::isValidSeatId(size, place))
                places += std::to_string(place);
        }
        EXPECT_EQ(places, expected[size]) << size << " seats";
    }
}

TEST(RoomConfig, CountsOnlyUsedPlacesAndWrapsWhenStepping)
{
    CRoomConfig room;
    EXPECT_EQ(room.GetOneCount(1, 5), 4);
    EXPECT_EQ(room.GetOneCount(5, 5), 0);
    EXPECT_EQ(room.GetDiffCountLeft(9, 1), 1);
    EXPECT_EQ(room.GetDiffCountRight(1, 1), 1);
    EXPECT_EQ(room.GetDiffCountRight(1, 0), 0);

    room.SetMaxPlayer(6);
    EXPECT_EQ(room.GetOneCount(9, 5), 2);
    EXPECT_EQ(room.GetDiffCountLeft(7, 2), 3);
    EXPECT_EQ(room.GetDiffCountRight(3, 3), 5);
}

TEST(RoomConfig, AnImpossibleTableSizeIsClampedSoThatSteppingEnds)
{
    CRoomConfig room;
    room.SetMaxPlayer(0);
    EXPECT_EQ(room.GetDiffCountLeft(5, 1), 9);
    room.SetMaxPlayer(255);
    EXPECT_EQ(room.GetMaxPlayer(), 9);
}

TEST(RoomConfig, LeavingWhileSeatedFreesThePlayerForTheNextTable)
{
    CRoomConfig room;
    room.m_isSeated = true;
    room.SetTexasStatus(UserStatus_t::Playing);
    room.clearForExitRoom();
    EXPECT_FALSE(room.m_isSeated);
    EXPECT_EQ(room.GetTexasStatus(), UserStatus_t::Watching);
}

TEST(RoomConfig, TheDiamondSwapIsMadeAndUndoneOnce)
{
    InitMyUserData();
    g_MyUserData->SetMoney(9000);
    g_MyUserData->setDiamon(70);
    CRoomConfig room;
    room.m_roomType = RoomType::Diamonds;

    room.endDiamondMoney();
    EXPECT_EQ(g_MyUserData->GetMoney(), 9000);

    room.beginDiamondMoney();
    room.beginDiamondMoney();
    EXPECT_EQ(g_MyUserData->GetMoney(), 70);
    g_MyUserData->AddMoney(-20);

    room.endDiamondMoney();
    room.endDiamondMoney();
    EXPECT_EQ(g_MyUserData->GetMoney(), 9000);
    EXPECT_EQ(g_MyUserData->getDiamon(), 50);
    ExitMyUserData();
}
