#include "desktop/DesktopJavaSide.h"

#include "desktop/DeviceFacts.h"
#include "engine/http/WebAddress.h"
#include "engine/render/Image.h"
#include "support/platform/SysPublic.h"
#include "tests/app/FullDisk.h"
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <thread>

namespace fs = std::filesystem;

namespace {

class DesktopSide : public engine::EngineFixture {
protected:
    // The bridge outlives each test, so a callback left on it would hear the purchases of the next
    // one, and the store could not be tested without a listener.
    ~DesktopSide() override { bridge.m_payCallBack = nullptr; }

    void frames(int count)
    {
        for (; count > 0; --count) {
            side->update();
            step();
        }
    }

    icSysPublic& bridge = *icSysPublic::instance();
    // emplace destroys the old side before it makes the new one, so two never work on one profile
    // at the same time.
    std::optional<DesktopJavaSide> side{std::in_place, DesktopJavaSide::Config{folder() / "profile", "TH", "th"}};
};

} // namespace

TEST_F(DesktopSide, AProfileKeepsItsOwnPrivateDeviceId)
{
    const std::string id = bridge.GetUUID();
    EXPECT_EQ(bridge.getCountryCode(), "TH");
    EXPECT_EQ(fs::status(folder() / "profile/device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Another profile must get another id, and going back to the first must bring its id back from
    // the file.
    side.emplace(DesktopJavaSide::Config{folder() / "other"});
    EXPECT_NE(bridge.GetUUID(), id);
    side.emplace(DesktopJavaSide::Config{folder() / "profile"});
    EXPECT_EQ(bridge.GetUUID(), id);
}

TEST_F(DesktopSide, ADeviceIdIsStoredWholeOrNotAtAllAndTheGameHearsWhichOne)
{
    EXPECT_TRUE(bridge.m_deviceIdKept);
    // Lists everything in the folder, so a forgotten draft shows up next to the id.
    const auto entries = [this](const char* profile) {
        std::vector<std::string> names;
        for (const fs::path& entry : fs::directory_iterator(folder() / profile))
            names.push_back(entry.filename());
        return names;
    };

    // What an earlier start left when the disk was full, and the draft of one that was killed while writing.
    writeFile("emptied/device-id", "");
    writeFile("emptied/device-id.Q3x9Zk", "0123");
    // An empty file counts as no id, so a new one is made. The second load below gives the same id
    // only if the first really stored it.
    const DeviceId replaced = loadDeviceId(folder() / "emptied");
    EXPECT_TRUE(replaced.isKept);
    EXPECT_EQ(loadDeviceId(folder() / "emptied").id, replaced.id);
    EXPECT_EQ(fs::status(folder() / "emptied/device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(entries("emptied"), testing::ElementsAre("device-id"));

    std::string lost;
    {
        // The disk is full only within this block, so the side made after it can store an id
        // again.
        const FullDisk full;
        side.emplace(DesktopJavaSide::Config{folder() / "full"});
        EXPECT_FALSE(bridge.m_deviceIdKept);
        // The game still gets an id for this run, although it could not be kept.
        lost = bridge.GetUUID();
        EXPECT_THAT(entries("full"), testing::IsEmpty()) << "neither an empty file nor a draft";
    }
    side.emplace(DesktopJavaSide::Config{folder() / "full"});
    EXPECT_NE(bridge.GetUUID(), lost) << "the next start has to make another";

    side.emplace(DesktopJavaSide::Config{folder() / "profile"});
    EXPECT_TRUE(bridge.m_deviceIdKept);
}

TEST_F(DesktopSide, ReadsTheLocaleAndTheComputersOwnBattery)
{
    // What follows a dot or an @ is dropped. A locale without a country gets US, and C, which
    // names no language, becomes English.
    for (const auto& [name, expected] :
         {std::pair{"zh_TW.UTF-8", "zh TW"}, {"it_IT@euro", "it IT"}, {"C.UTF-8", "en US"}, {"vi", "vi US"}})
        EXPECT_EQ(parseLocale(name).language + ' ' + parseLocale(name).country, expected);

    writeFile("power/mouse/type", "Battery\n");
    writeFile("power/mouse/scope", "Device\n");
    writeFile("power/mouse/capacity", "5\n");
    // The mouse's battery has the scope Device and is not the computer's own, so its 5 is passed
    // over. With no other battery the answer is 100, until BAT0 gives 63.
    EXPECT_EQ(batteryPercent(folder() / "power"), 100);
    writeFile("power/BAT0/type", "Battery\n");
    writeFile("power/BAT0/capacity", "63\n");
    EXPECT_EQ(batteryPercent(folder() / "power"), 63);
}

TEST_F(DesktopSide, TheStoreHoldsAPurchaseUntilTheGameListensAndReportsItOnce)
{
    static std::vector<std::string> reports;
    // Bought while nobody listens: five frames pass without a callback, and the purchase must
    // neither be lost nor count as reported.
    bridge.BuyGold("chips_1");
    frames(5);
    bridge.m_payCallBack = [](int, int, int, std::string& text) { reports.push_back(text); };
    // More frames than one report needs, so that a second report would be noticed.
    frames(5);

    ASSERT_EQ(reports.size(), 1u);
    Json::Value purchase;
    ASSERT_TRUE(Json::Reader().parse(reports[0], purchase));
    for (const char* member : {"purchaseTime", "developerPayload", "itemType", "orderId", "originalJson", "packageName",
                               "signature", "token", "purchaseState"})
        EXPECT_NE(purchase[member].asString(), "") << member;
    EXPECT_EQ(purchase["sku"], "chips_1");
}

// As a phone's store does, it keeps a purchase open until the game says that it is done with it, across runs too, and
// hands the open ones over again at the next start.
TEST_F(DesktopSide, TheStoreHandsAPurchaseOverAgainUntilTheGameFinishesIt)
{
    static std::vector<std::string> reports;
    reports.clear();
    bridge.m_payCallBack = [](int, int, int, std::string& text) { reports.push_back(text); };
    // The callback stays on the bridge, so the new side can hand over open purchases within these
    // frames.
    const auto restart = [this] {
        side.emplace(DesktopJavaSide::Config{folder() / "profile"});
        frames(3);
    };
    bridge.BuyGold("chips_1");
    bridge.BuyGold("chips_2");
    frames(6);
    ASSERT_EQ(reports.size(), 2u);

    restart();
    ASSERT_EQ(reports.size(), 4u);
    // Open purchases come back in the order they were bought and with the same text, order id
    // included.
    EXPECT_EQ(reports[2], reports[0]);
    EXPECT_EQ(reports[3], reports[1]);
    // Finishing chips_2 leaves one purchase open, so the next restart adds a single report, the
    // fifth, and it is the one for chips_1. Once that is finished too, a restart adds none.
    bridge.PayEnd("chips_2");
    restart();
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[4], reports[0]);
    bridge.PayEnd("chips_1");
    restart();
    EXPECT_EQ(reports.size(), 5u);
}

TEST_F(DesktopSide, PaymentsReachTheProviderAsTheyWereGivenAndOnlyWebAddressesTheBrowser)
{
    std::string heard;
    side->setPaymentProvider({[&](const buySmsRequireInfo_t& sms) { heard += sms.payCode + sms.itemName; },
                              [&](const payCardRequireInfo_t& card) { heard += card.provider + card.itemName; }});
    // The opener records the address and reports success, since the text is not empty after the
    // append.
    engine::setUrlOpener([&](const std::string& address) { return !(heard += address).empty(); });
    bridge.paySMSV2({.payCode = "a", .itemName = "b"});
    bridge.payByCashcard({.provider = "c", .itemName = "d"});
    // A file address must not reach the opener. If it did, it would stand between "abcd" and the
    // web address in the final comparison.
    bridge.LaunchAppURL("file:///etc/passwd");
    bridge.UpdateVersion("http://localhost/");
    // The opener refers to a local of this test, so it is taken away before that goes.
    engine::setUrlOpener({});
    EXPECT_EQ(heard, "abcdhttp://localhost/");
}

TEST_F(DesktopSide, AChosenPictureArrivesAsASquareHeadAndAnyOtherFileAsAFailure)
{
    writeImage("wide.png", 900, 600, {200, 40, 40, 255});
    writeFile("notes.png", "no picture");
    std::vector<std::string> picked;
    for (const std::string& path :
         {std::string(), (folder() / "notes.png").string(), (folder() / "wide.png").string()}) {
        // The path is captured by copy because the chooser stays set after this turn of the loop
        // has ended.
        side->setFileChooser([path] { return path; });
        bridge.openPhoto([&](const std::string& saved) { picked.push_back(saved); });
        frames(3);
    }
    // Three requests bring two answers: an empty path, where nothing was chosen, brings none, and
    // the file that is no picture brings an empty name.
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0], "");
    const auto head = engine::Image::load(picked[1]);
    ASSERT_TRUE(head);
    EXPECT_EQ(std::pair(head->width, head->height), std::pair(256, 256));
    // The last corner is still the picture's red, so the 900 by 600 image fills the whole square
    // with no margin. The tolerance of 4 allows for small changes of colour on the way.
    EXPECT_NEAR(head->pixelAt(255, 255).r, 200, 4);
}

TEST_F(DesktopSide, TheFileDialogFallsBackToTheSecondProgramAndPassesAnyNameOn)
{
    writeFile("bin/kdialog", "#!/bin/sh\necho '/my $(pictures)/a b.png'\n");
    fs::permissions(folder() / "bin/kdialog", fs::perms::owner_all);
    // Copied, since the setenv below may invalidate the text that getenv points to.
    const std::string searchPath = std::getenv("PATH");
    // The search path now holds nothing but the script above, so the program that is tried first
    // cannot be found.
    setenv("PATH", (folder() / "bin").c_str(), 1);
    FileDialog dialog;
    dialog.open();
    setenv("PATH", searchPath.c_str(), 1);

    std::string path;
    // poll gives an empty text until the dialog has answered, so this asks up to 10,000 times, a
    // millisecond apart.
    for (int tries = 0; tries < 10'000 && (path = dialog.poll()).empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The space and the $(pictures) come through as they are, so no shell has expanded the name,
    // and the newline from echo is gone. The answer is handed out once; the next poll is empty.
    EXPECT_EQ(path, "/my $(pictures)/a b.png");
    EXPECT_EQ(dialog.poll(), "");
}
