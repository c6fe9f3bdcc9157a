/*
 * Creates round user heads and checks which picture they show, how it is cut and how downloaded
 * photos are kept. A server inside the test hands out a red picture and counts requests, so the
 * tests can tell a download from a read of the disk. A head starts with a picture at hand, and a
 * photo from the server takes its place some steps later. Photos are stored in the OnlineImage
 * folder under the last part of their address.
 */
#include "ui/widgets/UserHeader.h"

#include "app/UserData.h"
#include "engine/files/Files.h"
#include "support/Missing.h"
#include "tests/engine/LoopbackServer.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/PopuLayer.h"
#include "ui/widgets/Popups.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::EndsWith;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Vec2 kPlace{300, 300};
constexpr Size kSize{100, 100};

class UserHeader : public UiFixture {
protected:
    UserHeader()
    {
        OnlineImageSprite::InitOnlineImageDir();
        writeImage("wide.png", 60, 20, withAlpha(kRed));
        server.serve("/heads/7.png", *files::read("wide.png"));
    }

    CCirSprite* addHead(const std::string& url, const std::string& localPhoto = "", int headerId = 0)
    {
        // The user data lives only for this call. A header id of 0 leaves the choice to the local
        // photo and the address.
        CUserData user;
        user.setHeaderID(headerId);
        user.SetHeadUrl(url);
        user.SetLocalHeader(localPhoto);
        return CreateUserHeader(&user, kPlace, kSize, scene());
    }

    static std::string fileShownBy(const Node* head)
    {
        return head->getChildByName<Sprite>("TextureSprite")->getTexture()->getPath();
    }

    /// Red up to the rim of the circle, and the ground in the corners of its box.
    void expectRedDiscOn(Rgb ground)
    {
        // The disc has radius 50. The picture is three times as wide as high, so fitting its width
        // would cover only 17 up and down; red at 43 shows that it fills the circle instead.
        for (const Vec2 inside : {Vec2{0, 0}, Vec2{0, 43}, Vec2{-43, 0}, Vec2{30, -30}})
            EXPECT_TRUE(isNear(pixelAt(kPlace + inside), kRed)) << inside;
        // The first two are 59 from the middle, in the corners of the box. The third is beside the
        // box, where the wide picture would show if it were not cut.
        for (const Vec2 outside : {Vec2{42, 42}, Vec2{-42, -42}, Vec2{70, 0}})
            EXPECT_TRUE(isNear(pixelAt(kPlace + outside), ground)) << outside;
    }

    LoopbackServer server;
    // Must stay below `server`, since members are initialised in the order of their declaration.
    const std::string url = server.url("/heads/7.png");
};

TEST_F(UserHeader, ChoosesTheBuiltInPictureThenTheLocalPhoto)
{
    writeFile("broken.png", "no picture");
    EXPECT_THAT(fileShownBy(addHead(url, "wide.png", 21)), EndsWith("bg_h21.jpg"));
    // A number without a picture of its own gives the default head, not the local photo.
    EXPECT_THAT(fileShownBy(addHead(url, "wide.png", 22)), EndsWith(kDefaultHead));
    EXPECT_THAT(fileShownBy(addHead(url, "wide.png")), EndsWith("wide.png"));
    EXPECT_THAT(fileShownBy(AddCirUserHeader(21, kPlace, kSize, scene(), true)), EndsWith("touxiang_21.png"));
    for (const char* unreadable : {"broken.png", "deleted.png"})
        EXPECT_THAT(fileShownBy(addHead(url, unreadable)), EndsWith(kDefaultHead));
    // Gives a download time to start, so that the empty list of requests means something.
    step(2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_THAT(support::takeMissing(), testing::IsEmpty());
}

TEST_F(UserHeader, StaysRoundAndFilledOverADimmingMask)
{
    add(ColorLayer::create(withAlpha(kWhite)));
    Node* const popup = CPopuLayer::create({255, 255, 255, 0});
    popup->setZOrder(10);
    // Adding the head to the popup takes it out of the scene, so it is drawn above the mask and
    // stays bright red on the dimmed white.
    popup->addChild(addHead("", "wide.png"));
    PopuAddToRoot(popup, true);
    expectRedDiscOn({107, 107, 107});
}

TEST_F(UserHeader, ClippingAndRenderingOnceGiveTheSameLook)
{
    add(ColorLayer::create(withAlpha(kWhite)));
    for (const auto init : {&CCirSprite::InitCirSpriteClip, &CCirSprite::InitCirSprite}) {
        Node* const head =
            makeWith<CCirSprite>([&](CCirSprite& it) { return (it.*init)("wide.png", "ZZHeader/circle.png"); });
        // These two ways of building a head take no size, so it is scaled from its own width to
        // the usual 100.
        add(head, kPlace)->setScale(kSize.width / head->getContentSize().width);
        expectRedDiscOn(kWhite);
        head->removeFromParent();
    }
}

TEST_F(UserHeader, APhotoComesFromTheServerOnceAndThenFromTheDisk)
{
    CCirSprite* const head = addHead(url);
    EXPECT_THAT(fileShownBy(head), EndsWith(kDefaultHead));
    step(2);
    expectRedDiscOn(kBlack);

    // With the textures forgotten, the second head can get the photo at once only from the file.
    TextureCache::instance().clear();
    EXPECT_THAT(fileShownBy(addHead(url)), EndsWith("OnlineImage/7.png"));
    step(2);
    EXPECT_EQ(server.hits("/heads/7.png"), 1);

    OnlineImageSprite::DeleteImage(url);
    UpdateGlobalOnlineSprite(url);
    step(2);
    EXPECT_EQ(server.hits("/heads/7.png"), 2);
    EXPECT_TRUE(files::exists(GetGlobalOnlineSprite()->getImageName()));
}

TEST_F(UserHeader, AFailedDownloadLeavesTheDefaultHeadAndIsTriedAgainNextTime)
{
    server.serve("/heads/text.png", "<html>no picture</html>");
    for (const char* path : {"/heads/404.png", "/heads/text.png"}) {
        for (const int tries : {1, 2}) {
            const CCirSprite* const head = addHead(server.url(path));
            step(2);
            EXPECT_THAT(fileShownBy(head), EndsWith(kDefaultHead)) << path;
            // One request per head: a failure is neither repeated for the same head nor remembered
            // for the next.
            EXPECT_EQ(server.hits(path), tries) << path;
        }
    }
    EXPECT_THAT(support::takeMissing(), testing::IsEmpty());
}

TEST_F(UserHeader, ADownloadThatOutlivesItsHeadStillFillsTheCache)
{
    addHead(url)->removeFromParent();
    // Frees the removed head before the download can finish, so the result arrives with no head
    // left to show it.
    releaseFrameObjects();
    step(2);
    EXPECT_TRUE(OnlineImageSprite::isExist(url));

    OnlineImageSprite::DeleteCache();
    EXPECT_FALSE(OnlineImageSprite::isExist(url));
}

TEST_F(UserHeader, AnAddressCannotNameTheCacheFolderOrItsParent)
{
    // The last parts are empty, "." and "..", which as file names would mean the folder itself or
    // the one above it, and deleting such an image would hit that folder. The last address names
    // no server. They are refused before a request is made.
    for (const std::string& hostile :
         {server.url("/heads/"), server.url("/heads/."), server.url("/heads/.."), std::string("a.png")}) {
        EXPECT_EQ(OnlineImageSprite::create(kDefaultHead, hostile, true)->getImageName(), kDefaultHead) << hostile;
        OnlineImageSprite::DeleteImage(hostile);
        step(2);
        EXPECT_TRUE(std::filesystem::is_directory(folder() / "OnlineImage")) << hostile;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(UserHeader, AnOnlineSpriteCanKeepItsSizeAndLeaveNoFile)
{
    OnlineImageSprite* const sprite = add(OnlineImageSprite::create(kDefaultHead, url, true), kPlace);
    sprite->SetSrcContentSize(kSize);
    step(3);
    // At its own 60x20 the picture would reach only 30 sideways and 10 up, so red here shows that
    // the 100x100 survived the arrival of the photo.
    EXPECT_TRUE(isNear(pixelAt(kPlace + Vec2{45, 45}), kRed));
    EXPECT_FALSE(OnlineImageSprite::isExist(url));
}

} // namespace
