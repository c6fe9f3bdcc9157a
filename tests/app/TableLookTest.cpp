/*
 * Checks how TableLook loads the player's chosen look from the settings, and how it turns the
 * choices into picture paths and a colour.
 */
#include "app/TableLook.h"

#include "app/UserDefault.h"
#include "tests/app/ProfileFixture.h"

namespace {

using TableLookTest = ProfileFixture;

TEST_F(TableLookTest, RepairsAMissingLookUnderItsOwnKey)
{
    DrUserDefault& store = *DrUserDefault::getInstance();
    // The two keys differ in the case of their first letter, and the store tells case apart. A
    // repair written under the other spelling would not be found again.
    store.setIntegerForKey("key_PersionalTailor_myview", 3);
    store.setIntegerForKey("Key_PersionalTailor_table", -2);

    TableLook look;
    look.InitPersionalTailor();
    EXPECT_EQ(look.m_tailorMyView, 3);
    // The stored -2 is out of range and becomes 1, in the object and in the store. The poker key,
    // absent until now, is also written as 1.
    EXPECT_EQ(look.m_tailorTable, 1);
    EXPECT_EQ(store.getIntegerForKey("key_PersionalTailor_myview"), 3);
    EXPECT_EQ(store.getIntegerForKey("Key_PersionalTailor_table"), 1);
    EXPECT_EQ(store.getIntegerForKey("Key_PersionalTailor_poker"), 1);
    EXPECT_EQ(look.m_roomPeopleCount, 0);
}

TEST_F(TableLookTest, NamesThePicturesOfTheChosenLook)
{
    TableLook look;
    EXPECT_EQ(look.GetCardBG(), "pokerbg/card_back_bule.png");
    EXPECT_EQ(look.GetTableRealName(), "UI/UISmall/RoomSceneImg/table_1.png");
    EXPECT_EQ(look.GetTableName(true), "preview/table_preview_1_2d.png");

    look.m_tailorPoker = 2;
    look.m_tailorView3d = 2;
    EXPECT_EQ(look.GetPublicCardBG(4, false), "pokerbg/public_bg_red_4.png");
    EXPECT_EQ(look.GetCardFrontBG(), "pokerbg/card_front_n.png");
    EXPECT_EQ(look.GetTableRealName(), "UI/UISmall/RoomSceneImg/table_1_2d.png");

    look.m_tailorPoker = 9;
    look.m_tailorTable = 7;
    EXPECT_EQ(look.GetSmallCardBG(), "pokerbg/card_back_gold_small.png");
    // Table 7 gets no _2d ending although m_tailorView3d is still 2, unlike table 1 above.
    EXPECT_EQ(look.GetTableRealName(), "UI/UISmall/RoomSceneImg/table_7.png");
    EXPECT_EQ(look.GetTableRealBlindColor(), (engine::Rgb{97, 203, 78}));
}

} // namespace
