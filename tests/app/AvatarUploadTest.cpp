/*
 * Follows a player's own photo from the upload form to the moment the hall is told its web
 * address. Two tests call the form builder and the reply reader directly; the others run the whole
 * game against a loopback web service and the scripted hall. The head number changes before the
 * upload has ended, so these tests also follow what becomes of it when the upload succeeds, is
 * refused, outlives the hall link or outlives its account.
 */
#include "app/AvatarUpload.h"

#include "app/Localized.h"
#include "app/UserData.h"
#include "tests/app/GameFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

namespace {

TEST(AvatarUpload, BuildsTheSignedForm)
{
    const std::string boundary = "----------------OtsokaRweixnjeJn9TWo8dFeFGUjhn";
    const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; ";
    const std::string text = "\r\nContent-Type: text/plain; charset=\"utf-8\"\r\n\r\n";

    // The picture holds a zero byte, and the s suffix keeps what follows it. A body built through
    // a C string would end there.
    const auto request = avatarUploadRequest("http://host/up", {12, "photo", "\xff\0\xd9"s}, "3456");
    EXPECT_THAT(request.headers,
                testing::ElementsAre("Content-Type:multipart/form-data;charset=utf-8;boundary=" + boundary));
    EXPECT_EQ(request.body, part + "name=\"avatar\"" + text + "aaaccc.jpg\r\n" +                        //
                                part + "name=\"uid\"" + text + "12\r\n" +                               //
                                part + "name=\"md5\"" + text + "e10adc3949ba59abbe56e057f20f883e\r\n" + //
                                part + "name=\"avatar\"; filename=\"photo\"\r\nContent-Type: image/jpeg\r\n\r\n" +
                                "\xff\0\xd9\r\n--"s + boundary + "--\r\n");
}

// The cases fail one by one: no JSON, no object, no `ret`, a `ret` other than 0, an address that
// is not a web one, and `data` that is no text. The last body would pass, but its status is 500.
TEST(AvatarUpload, OnlyASuccessWithAWebAddressCounts)
{
    for (const char* body : {"", "[0]", R"({"data":"http://host/a.jpg"})", R"({"ret":1,"data":"http://host/a.jpg"})",
                             R"({"ret":0,"data":"file:///etc/passwd"})", R"({"ret":0,"data":{}})"})
        EXPECT_FALSE(uploadedAvatarUrl({.status = 200, .body = body})) << body;
    EXPECT_FALSE(uploadedAvatarUrl({.status = 500, .body = R"({"ret":0,"data":"http://host/a.jpg"})", .error = "500"}));
}

using AvatarUploadTest = GameFixture;

TEST_F(AvatarUploadTest, WaitsForTheAddressAndThenTellsTheHall)
{
    LoopbackServer service;
    const std::string picture = service.url("/heads/1.jpg");
    service.serve("/upload", R"({"ret":0,"data":")" + picture + "\"}");
    enterLobby();
    writeFile("me.jpg", "the photo");
    g_MyUserData->SetLocalHeader(profile() / "me.jpg");

    // No service address is set yet, so this call just leaves the upload pending. The second call,
    // once the address is known, starts it and clears the mark.
    controller().PushUserHeaderImg();
    EXPECT_TRUE(controller().m_avatarUpload.pending);
    controller().m_avatarUpload.url = service.url("/upload");
    controller().PushUserHeaderImg();
    EXPECT_FALSE(controller().m_avatarUpload.pending);

    icBnetPacket change = expectRequest(Command::UploadHead);
    EXPECT_THAT(std::string(change.data(), change.size()), testing::HasSubstr(picture));
    EXPECT_EQ(service.requests().front().files["fileuserrealheader_1_Velmora_10000"], "the photo");
    EXPECT_EQ(g_MyUserData->GetHeadUrl(), picture);
    // Head number 0 goes with an own photo, as opposed to a numbered head such as the 7 used
    // further down.
    EXPECT_EQ(g_MyUserData->getHeaderID(), 0);
    EXPECT_FALSE(controller().m_avatarUpload.inProgress);
    EXPECT_EQ(textOf("TopTipMsg"), LocalizedIt("str_upload_success"));
}

TEST_F(AvatarUploadTest, APhotoWhoseNewsTheLinkLostIsToldAgainAtTheNextLogin)
{
    LoopbackServer service;
    const std::string picture = service.url("/heads/1.jpg");
    service.serve("/upload", R"({"ret":0,"data":")" + picture + "\"}");
    enterLobby();
    controller().m_avatarUpload.url = service.url("/upload");
    writeFile("me.jpg", "the photo");

    controller().changeOwnPhoto(profile() / "me.jpg");
    // The upload is done within the next frame, whose network pass is the first to hear of the cut.
    server().dropConnections();
    step();
    // The photo is uploaded by now, but the news for the hall had no link to go over. It has to be
    // kept for the next login.
    EXPECT_EQ(server().count(Command::UploadHead), 0);

    reachHall();
    acceptLogin();
    icBnetPacket change = expectRequest(Command::UploadHead);
    EXPECT_THAT(std::string(change.data(), change.size()), testing::HasSubstr(picture));
    EXPECT_EQ(g_MyUserData->GetHeadUrl(), picture);
    EXPECT_EQ(g_MyUserData->getHeaderID(), 0);

    // Account data that the hall pushes meanwhile follows no lost link.
    server().send(Command::AccountData, {0, kUserId, 0, "Tester", "token", 0, picture, kChips, kDiamonds});
    // acceptLogin() sends account data that starts with 1, this packet starts with 0. It must not
    // be mistaken for the end of a new login, which would send the news again.
    step(3);
    EXPECT_EQ(server().count(Command::UploadHead), 0);

    // Once the hall has answered, a later login tells it no more.
    server().send(Command::UploadHead, {std::uint8_t{0}});
    // The client needs these frames to read the answer before the link is cut; otherwise the news
    // would still count as unanswered.
    step(2);
    server().dropConnections();
    reachHall();
    acceptLogin();
    step(5);
    EXPECT_EQ(server().count(Command::UploadHead), 0);
}

TEST_F(AvatarUploadTest, AnUploadThatEndsAfterAnotherAccountHasLoggedInIsDropped)
{
    // Both endings are tried, since a success would write the new address and a refusal would
    // bring the old head back, and either would overwrite the next account's data.
    for (const char* reply : {R"({"ret":0,"data":"http://127.0.0.1/heads/1.jpg"})", R"({"ret":1})"}) {
        SCOPED_TRACE(reply);
        LoopbackServer service;
        service.serve("/upload", reply);
        // The second round finds the game still in the lobby from the first.
        if (!controller().GetSumHallScene())
            enterLobby();
        controller().m_avatarUpload.url = service.url("/upload");
        // The first round leaves the id at kUserId + 1, so the owner of the photo is set again.
        g_MyUserData->SetID(kUserId);
        g_MyUserData->setHeaderID(7);
        writeFile("me.jpg", "the photo");
        controller().changeOwnPhoto(profile() / "me.jpg");

        // The next account's data, before the upload has ended.
        g_MyUserData->SetID(kUserId + 1);
        g_MyUserData->SetHeadUrl("");
        g_MyUserData->SetLocalHeader("");
        g_MyUserData->setHeaderID(3);
        step(3);
        EXPECT_EQ(server().count(Command::UploadHead), 0);
        EXPECT_EQ(g_MyUserData->GetHeadUrl(), "");
        EXPECT_EQ(g_MyUserData->GetLocalHeadUrl(), "");
        // 3 is the next account's own head. A 0 would come from the photo and a 7 from restoring
        // the first account's head.
        EXPECT_EQ(g_MyUserData->getHeaderID(), 3);
        EXPECT_FALSE(controller().m_avatarUpload.inProgress);
        // The service did get the photo, so it is the result that was dropped and not the upload.
        EXPECT_EQ(service.requests().size(), 1u);
    }
}

TEST_F(AvatarUploadTest, ARefusedPhotoBringsTheOldHeadBack)
{
    LoopbackServer service;
    service.serve("/upload", R"({"ret":1})");
    enterLobby();
    controller().m_avatarUpload.url = service.url("/upload");
    g_MyUserData->setHeaderID(7);
    writeFile("me.jpg", "the photo");

    controller().changeOwnPhoto(profile() / "me.jpg");
    // The number changes from 7 to 0 at once, before any frame has run and so before the reply is
    // handled.
    EXPECT_EQ(g_MyUserData->getHeaderID(), 0);
    ASSERT_TRUE(stepUntil([] { return textOf("TopTipMsg") == LocalizedIt("str_upload_failed"); }));
    EXPECT_EQ(g_MyUserData->getHeaderID(), 7);
    EXPECT_EQ(g_MyUserData->GetLocalHeadUrl(), "");
    EXPECT_FALSE(controller().m_avatarUpload.inProgress);
}

} // namespace
