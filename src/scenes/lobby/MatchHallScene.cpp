/*
 * Builds the tournament hall from its layout and swaps one notice text between two tabs. init
 * loads the texture pack, builds the nodes and only then listens for news, because the news
 * callback refreshes the chip counter that InitView creates. The back button and the return key
 * both end in playHideAnim, which names the next scene, starts its preload and slides the nodes
 * away. The controller is told when the bar's slide calls back, so the scene never replaces
 * itself.
 */
#include "scenes/lobby/MatchHallScene.h"

#include "app/ZelcoMain.h"
#include "popups/shop/TexasShop.h"
#include "scenes/lobby/LobbyParts.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"
#include "ui/widgets/CoinNode.h"
#include "ui/widgets/Slides.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

namespace {

constexpr const char* kPack = "Match";
constexpr float kEntranceSeconds = 0.5f;
constexpr int kNoticeTravel = -428;

void showTitle(Button* tab, const char* title, bool selected)
{
    // "SngTitle" gives "Match/SngTitle.png" on the selected tab and "Match/SngTitle_gray.png" on
    // the other.
    setButtonFrame(tab, fmt::format("Match/{}{}.png", title, selected ? "" : "_gray"));
}

} // namespace

bool CMatchHallScene::init()
{
    if (!MainLayer::init())
        return false;
    CPackTextureMgr::instance()->LoadPackTexture(kPack);
    InitView();
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::Balances || news == protocol::News::Account)
            UpdateMoney();
    });
    return true;
}

void CMatchHallScene::cleanup()
{
    CPackTextureMgr::instance()->UnLoadPackTexture(kPack);
    // The callback captures this scene, so it must not outlive it.
    m_news.stop();
    MainLayer::cleanup();
}

void CMatchHallScene::InitView()
{
    m_layout.sprite("BgScene", this);
    m_topBar = m_layout.node("TopNode", this);
    m_layout.sprite("BgTopBanner", m_topBar);
    m_layout.button("BtnBack", onTap([this] { playHideAnim(); }, lobby::kHallPress), m_topBar);
    m_layout.button("AddCoinBtn", onTap(CTexasShop::open, lobby::kHallPress), m_layout.sprite("BgCoin", m_topBar));
    AddMoney();

    const auto addTab = [this](const char* name, Tab tab) {
        return m_layout.button(name, onTap([this, tab] { SelectTopBtn(tab); }, press::kDarken), m_topBar);
    };
    m_sitAndGoTab = addTab("SngBtn", Tab::SitAndGo);
    m_multiTableTab = addTab("MttBtn", Tab::MultiTable);
    m_notice = m_layout.label("TipAddRoom", m_layout.node("CenterNode", this));

    SelectTopBtn(Tab::SitAndGo);
    MoveSpriteOutLine(m_topBar, 0, lobby::kTopBarTravel, 0.2f, kEntranceSeconds);
}

void CMatchHallScene::AddMoney()
{
    m_chips = lobby::addCounter("Chips", m_topBar);
    UpdateMoney();
}

void CMatchHallScene::UpdateMoney()
{
    lobby::showAmount(m_chips, g_RoomConfig.ownChips());
    // The size is read after the new amount is set, as it changes with the digits. Half of it is
    // taken off to centre the counter, and the result is cut to whole units: a place at 200 and a
    // width of 75 give 162.5, so 162.
    const Vec2 corner = m_layout.position("CoinNode") - m_chips->GetSize().center();
    m_chips->setPosition(std::trunc(corner.x), std::trunc(corner.y));
}

void CMatchHallScene::SelectTopBtn(Tab tab)
{
    const bool sitAndGo = tab == Tab::SitAndGo;
    showTitle(m_sitAndGoTab, "SngTitle", sitAndGo);
    showTitle(m_multiTableTab, "MttTitle", !sitAndGo);

    m_notice->setText(LocalizedIt(sitAndGo ? "str_match_sng_desc_nogame" : "str_match_mtt_desc_nogame"));
    // Each selection starts from the layout position, so a tap during an earlier slide can't leave
    // the notice displaced.
    m_notice->setPosition(m_layout.position("TipAddRoom"));
    MoveSpriteOut(m_notice, 0, kNoticeTravel, 0, kEntranceSeconds);
}

void CMatchHallScene::OnReturnCallBack(int /*code*/)
{
    icSysPublic::instance()->ResetKeyStatus();
    playHideAnim();
}

void CMatchHallScene::playHideAnim()
{
    CZelcoMain::instance()->m_nextScene = NextScene::SumHall;
    CZelcoMain::instance()->PreLoadSceneResource(false);
    // Only the bar's slide carries the callback, so the controller hears of the exit once.
    MoveSpriteInLine(m_topBar, 0, lobby::kTopBarTravel, 0, lobby::kExitSeconds,
                     [] { CZelcoMain::instance()->PreLoadedAnimCallBack(); });
    MoveSpriteIn(m_notice, 0, kNoticeTravel, 0, lobby::kExitSeconds);
}
