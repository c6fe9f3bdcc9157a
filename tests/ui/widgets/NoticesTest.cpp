/*
 * Shows banners, status panels and the battery and signal indicators, and checks when they appear,
 * how they look and when they leave. The fixture loads the shared pictures first, and its
 * destructor fails a test if a resource was found missing on the way. Lifetimes are measured by
 * whether the scene still has children, so such a test may have nothing else in it.
 */
#include "app/GameEngine.h"
#include "support/Missing.h"
#include "tests/ui/UiFixture.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/widgets/ProcessHUD.h"
#include "ui/widgets/StatusIndicators.h"
#include "ui/widgets/TopTip.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class Notices : public UiFixture {
protected:
    Notices() { CPackTextureMgr::instance()->LoadPackTexture("Com"); }
    ~Notices() override { EXPECT_THAT(support::takeMissing(), testing::IsEmpty()); }

    // Brackets the end of a notice: for 2.5 it must still be there at 2.48 seconds and be gone at
    // 2.52. Time already spent before the call is not counted.
    void expectEmptySceneAfter(float seconds)
    {
        advance(seconds - 0.02f);
        EXPECT_FALSE(scene()->getChildren().empty()) << seconds;
        advance(0.04f);
        EXPECT_TRUE(scene()->getChildren().empty()) << seconds;
    }
};

TEST_F(Notices, TheBannerDropsOntoTheScreenStaysAndGoes)
{
    CTopTip* const tip = add(CTopTip::create());
    tip->Play("No network", 2);
    const Node* const text = tip->findDescendant("TipString");
    EXPECT_EQ(text->getShownText(), "No network");
    // The text starts wholly above the upper edge of the 720 high screen and has come wholly below
    // it 0.2 seconds later.
    EXPECT_GE(text->getWorldBounds().y, 720);
    advance(0.2f);
    EXPECT_LE(text->getWorldBounds().top(), 720);
    expectEmptySceneAfter(2);
}

TEST_F(Notices, PanelsStayForTheirTimeButNotLessThanTheirLeast)
{
    // A status panel asked for 0.5 seconds stays 2.2, and one for work in process asked for 0.3
    // stays 0.7. Longer wishes are kept as they are.
    const struct {
        decltype(&ShowTipStatus) show;
        float asked, shown;
    } cases[] = {{ShowTipStatus, 2.5f, 2.5f},
                 {ShowTipStatus, 0.5f, 2.2f},
                 {ShowTipInProcess, 5, 5},
                 {ShowTipInProcess, 0.3f, 0.7f}};
    for (const auto& c : cases) {
        c.show("Paying", c.asked, scene(), "tip");
        expectEmptySceneAfter(c.shown);
    }
}

TEST_F(Notices, APanelWithoutATimeStaysUntilOneOfItsNameReplacesIt)
{
    ShowTipInProcess("Paying", 0, scene(), "tip");
    ShowTipStatus("Other", 0, scene(), "other");
    advance(10);
    EXPECT_EQ(scene()->getChildren().size(), 2u);

    // The name alone decides, so a panel of the other kind is replaced too, and at once, with no
    // step in between.
    const Node* const next = ShowTipStatus("Paid", 0, scene(), "tip");
    EXPECT_EQ(scene()->getChildren().size(), 2u);
    EXPECT_EQ(scene()->getChildByName("tip"), next);
}

TEST_F(Notices, APanelGrowsWithItsTextButStaysOnScreenAndFadesAsAWhole)
{
    EXPECT_EQ(ShowTipStatus("Hi", 0, nullptr, "")->getPanelSize(), Size(200, 200));

    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "long text ";
    const Size size = ShowTipStatus(text, 2.5f, scene(), "tip")->getPanelSize();
    EXPECT_GT(size.width, 800);
    EXPECT_LT(size.width, 1280);

    // This point lies half a unit left of the panel's own size, on what is drawn around it. It
    // must dim along with the panel, to about half its brightness at 1.9 of 2.5 seconds.
    const Vec2 rim{640 - size.width / 2 - 0.5f, 360};
    const int lit = pixelAt(rim).r;
    EXPECT_GT(lit, 100);
    advance(1.9f);
    EXPECT_NEAR(pixelAt(rim).r, lit / 2, 20);
}

TEST_F(Notices, TheBatteryBlinksWhenLow)
{
    CBatteryIndicator* const battery = add(CBatteryIndicator::create());
    const struct {
        int percent;
        float width;
        // Widths are the percentage of 26, cut to whole units: 42 gives 10.92, so 10, and 43 gives
        // 11.18, so 11. At 30 the bar is drawn 8 wide, though 7.8 would be cut to 7, and -50 is
        // drawn like 50.
        bool blinks;
    } cases[] = {{100, 26, false}, {42, 10, true}, {43, 11, false}, {30, 8, true}, {-50, 13, false}};
    for (const auto& c : cases) {
        battery->setSignalStrength(c.percent);
        advance(0.5f);
        // Setting the same value again half-way must not upset the blinking, which has the battery
        // hidden after one second. The cases that follow a blinking one also check that it becomes
        // visible again.
        battery->setSignalStrength(c.percent);
        advance(0.5f);
        EXPECT_EQ(battery->findDescendant("BattleSignalNo2")->getContentSize(), Size(c.width, 10)) << c.percent;
        EXPECT_EQ(battery->isVisible(), !c.blinks) << c.percent;
    }
}

TEST_F(Notices, TheSignalLightsTwoToFourBarsOfTheNetworkInUse)
{
    CGameEngine game;
    // The indicator learns the kind of network through this global. It is cleared at the end
    // because `game` is local to the test.
    g_pGameEngine = &game;
    CSignalIndicator* const signal = add(CSignalIndicator::create());
    const auto lit = [&](const std::string& name) {
        int count = 0;
        for (const char bar : {'1', '2', '3', '4'})
            count += signal->findDescendant(name + bar)->isVisibleInTree();
        return count;
    };

    for (const auto& [level, bars] : {std::pair{0, 2}, {1, 2}, {3, 3}, {7, 4}}) {
        signal->setSignalStrength(level);
        EXPECT_EQ(std::pair(lit("SignalNo"), lit("WifiSignalNo")), std::pair(bars, 0));
        EXPECT_EQ(signal->isFlashing(), level == 0);
    }
    game.SetNetStatusType(static_cast<int>(NetStatus::Wifi));
    signal->setSignalStrength(3);
    EXPECT_EQ(std::pair(lit("SignalNo"), lit("WifiSignalNo")), std::pair(0, 3));
    g_pGameEngine = nullptr;
}

} // namespace
