// What the scenarios cannot set up or see: odd stored values, late answers, and what is not sent.

#include "app/UserData.h"
#include "app/UserDefault.h"
#include "desktop/DesktopJavaSide.h"
#include "engine/http/WebAddress.h"
#include "popups/hall/AlterScene.h"
#include "popups/hall/EnterRoomLimit.h"
#include "popups/hall/SubTailorSelect.h"
#include "popups/hall/TexasMessage.h"
#include "popups/hall/TexasRanking.h"
#include "popups/hall/TexasSetting.h"
#include "popups/hall/TexasUserInfo.h"
#include "support/platform/Natives.h"
#include "tests/app/GameFixture.h"
#include "ui/widgets/Popups.h"

#include <gmock/gmock.h>

namespace {

// Brings the game into the lobby before a test and keeps hold of the popup opened last, so that
// the tests can look up its parts by name.
class HallPopups : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        enterLobby();
    }

    // Dismisses the popup opened before, so a test can open the same kind again and see it built
    // from the changed data.
    template <class Popup>
    Popup* open()
    {
        if (m_popup)
            DismissItCallBack(m_popup);
        Popup* const popup = Popup::create();
        openPopup(popup, popupZ::kNormal);
        m_popup = popup;
        return popup;
    }

    void TearDown() override
    {
        // The reference would otherwise live until the fixture is destroyed, after the game it
        // belongs to has been torn down.
        m_popup = nullptr;
        GameFixture::TearDown();
    }

    // Searches below the popup opened last, so open() has to come first. A name that is not there
    // gives null, which some tests expect.
    engine::Node* inPopup(std::string_view name) const { return m_popup->findDescendant(name); }

    static DrUserDefault& store() { return *DrUserDefault::getInstance(); }

private:
    engine::Ref<engine::Node> m_popup;
};

TEST_F(HallPopups, OnlyAVisitorInChinaWhoMustBindAPhoneIsOfferedIt)
{
    g_MyUserData->setNeedBind(true);
    open<CTexasUserInfo>();
    EXPECT_FALSE(inPopup("BindCountBtn")->isVisible());

    controller().m_countryCode = CountryArea::China;
    // Held by a reference, so the profile can still be asked for its parent after the tap has
    // taken it off the scene.
    const engine::Ref<engine::Node> profile = open<CTexasUserInfo>();
    tap(inPopup("BindCountBtn"));
    EXPECT_FALSE(profile->getParent());
    EXPECT_TRUE(findNode("RegisterScene"));
}

// The wins, the losses and the level are the account's: another account's profile shows none of the last one's, and
// fills with its own when the hall tells them.
TEST_F(HallPopups, AnotherAccountsProfileShowsNoneOfTheLastOnesRecord)
{
    server().send(Command::PersonalInfo, {7, 3, 0, 120, 4});
    ASSERT_TRUE(stepUntil([] { return g_MyUserData->getWinTimes() == 7; }));
    open<CTexasUserInfo>();
    EXPECT_EQ(textOf("UserWinRatioString"), "7 won / 3 lost");

    // The same session now gets another user id, as after a change of account. The 7 wins and 3
    // losses from before must not show up under it.
    server().send(Command::AccountData, {1, kUserId + 1, 0, "Other", "token", 0, "", kChips, kDiamonds});
    ASSERT_TRUE(stepUntil([] { return g_MyUserData->GetID() == kUserId + 1; }));
    open<CTexasUserInfo>();
    EXPECT_EQ(textOf("GameIDLabel"), "ID: 10001");
    for (const char* figure : {"UserLevelString", "UserWinRatioString", "UserWinRatioString2"})
        EXPECT_EQ(textOf(figure), "") << figure;

    server().send(Command::PersonalInfo, {1, 0, 0, 10, 1});
    // The profile is not opened again: the one on screen fills its figures when the answer
    // arrives.
    ASSERT_TRUE(stepUntil([] { return textOf("UserWinRatioString") == "1 won / 0 lost"; }));
}

TEST_F(HallPopups, AHeadChosenForTheOpenerIsNotSentAndALatePhotoIsDropped)
{
    g_MyUserData->setHeaderID(1);
    int changes = 0;
    CAlterScene* const choice = open<CAlterScene>();
    // In this mode the choice changes the local data and calls the opener back, but no
    // ChangeUserInfo goes to the server.
    choice->SetAlterType(CAlterScene::Mode::LocalOnly);
    choice->SetCallBack([&] { ++changes; });
    // The list holds its radio group first, then the own photo.
    tap(inPopup("HeaderSelector")->getChildren()[3]);
    advance(0.5f);
    EXPECT_EQ(g_MyUserData->getHeaderID(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(server().count(Command::ChangeUserInfo), 0);

    // The chooser returns an empty path, so no photo comes from the tap itself. It is reported by
    // hand further down, when the popup that asked for it is already gone, and no confirmation may
    // open.
    game().javaSide().setFileChooser([] { return std::string(); });
    tap(inPopup("AlbumBtn"));
    open<CTexasSetting>();
    step();
    natives::onImageSaved("ZZHeader/bg_h3.jpg");
    step(2);
    EXPECT_FALSE(findNode("SureBoardBG"));
}

TEST_F(HallPopups, ANewerVersionCanBeFetchedFromTheSettings)
{
    std::string opened;
    engine::setUrlOpener([&](const std::string& address) {
        opened = address;
        return true;
    });
    // The offered version equals the running one, so there is no button. Raising the number by one
    // makes it appear.
    controller().m_newestVersion = {.number = kClientVersion, .downloadUrl = "https://localhost/new"};
    open<CTexasSetting>();
    EXPECT_FALSE(inPopup("UpdateBtn"));

    ++controller().m_newestVersion.number;
    open<CTexasSetting>();
    tap(inPopup("UpdateBtn"));
    // The opener is global and refers to a local variable, so it has to be removed before the test
    // returns.
    engine::setUrlOpener({});
    EXPECT_EQ(opened, "https://localhost/new");
}

TEST_F(HallPopups, TheRoomOptionsStoreWhatTheyShowAndAskForOneTable)
{
    // Both values lie outside what the popup offers. Opening it replaces them with 5 and 1, so the
    // stored options agree with what is shown.
    store().setIntegerForKey(setting::kRoomPeopleCount, controller().m_roomPeopleCount = 7);
    store().setIntegerForKey(setting::kRoomSpeed, controller().m_roomSpeed = 3);
    CEnterRoomLimit* const options = open<CEnterRoomLimit>();
    EXPECT_EQ(store().getIntegerForKey(setting::kRoomPeopleCount), 5);
    EXPECT_EQ(store().getIntegerForKey(setting::kRoomSpeed), 1);

    options->SetSmallBlind(250);
    tap(inPopup("SureBtn"));
    EXPECT_EQ(expectRequest(Command::TableAddress).ReadInt(), 250);
    advance(1);
    // The expected request has been taken out of the count, so zero means that one tap did not ask
    // twice.
    EXPECT_EQ(server().count(Command::TableAddress), 0);
}

TEST_F(HallPopups, OpeningAPickerPicksNothing)
{
    // With choices already made, a picker has to mark them while it loads. Marking must not count
    // as a pick, which would call back and fail the test.
    controller().m_tailorBackGround = 6;
    controller().m_tailorTable = 4;
    controller().m_tailorMyView = TableLook::kHandMiddle;
    for (const auto load :
         {&CSubTailorSelect::LoadRoomBG, &CSubTailorSelect::LoadTablePreview, &CSubTailorSelect::LoadTexasView}) {
        CSubTailorSelect* const picker = open<CSubTailorSelect>();
        // Set before loading, so a pick made during the loading itself is caught too.
        picker->SetCallBack([] { ADD_FAILURE() << "a pick was made"; });
        (picker->*load)();
        advance(1);
    }
}

TEST_F(HallPopups, APlayerWhoHasLeftTheRankingIsNotFollowed)
{
    controller().m_ranking = {{.userId = 7, .nickName = "Bartholomew Jr", .headerId = 2, .rank = 1}};
    controller().m_hasRanking = true;
    open<CTexasRanking>();
    // The name is cut to its first ten characters.
    EXPECT_EQ(inPopup("MsgContent")->getShownText(), "Bartholome");
    // The list empties while the popup still shows the player. The tap then finds nobody to
    // follow, and the game stays in the hall.
    controller().m_ranking.clear();
    tap(inPopup("TableGPS"));
    advance(1);
    EXPECT_EQ(controller().GetSceneType(), SceneType::SumHall);

    open<CTexasRanking>();
    // The ranking still counts as received, but it is empty, and that brings up the tip.
    EXPECT_TRUE(inPopup("NoRankingTip"));
}

TEST_F(HallPopups, PersonalMessagesComeNewestFirstAndNoticesAsSent)
{
    // The last number is the time: given as 900, 1000 and 100, the messages appear as 1000, 900
    // and 100. The notices below keep their order, although the second is newer.
    controller().m_persionalMsgList = {{"nine", 3, 14, 900}, {"ten", 3, 14, 1000}, {"older", 3, 13, 100}};
    controller().m_systemMsgList = {{.text = "first", .time = 1}, {.text = "second", .time = 2}};
    // The popup gets a name of its own so that textOf() can find it and read all its text at once.
    open<CTexasMessage>()->setName("Messages");
    EXPECT_THAT(textOf("Messages"), testing::HasSubstr("ten\n3/14\nnine\n3/14\nolder\n3/13"));
    tap(inPopup("SwitchBtn"));
    EXPECT_THAT(textOf("Messages"), testing::HasSubstr("Notices\nfirst\nsecond"));
}

} // namespace
