/*
 * Creates the lobby's buttons and ties each to what it opens. Most entries open a popup above the
 * lobby, while quick start and the tournament button leave it through playHideAnim. The buttons
 * are built from LoadUI, after the bar, corner and right column that hold them. Those whose
 * visibility changes later, and the notices on them, are kept in members for the update methods.
 */
#include "scenes/lobby/SeaSumHall.h"

#include "app/Deployment.h"
#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "engine/http/WebAddress.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/slot/SlotPopu.h"
#include "popups/PopupNames.h"
#include "popups/hall/RateRanking.h"
#include "popups/hall/TexasFriendBoard.h"
#include "popups/hall/TexasMessage.h"
#include "popups/hall/TexasRanking.h"
#include "popups/hall/TexasSetting.h"
#include "popups/hall/TexasUserInfo.h"
#include "popups/shop/LuckTurn.h"
#include "popups/shop/TexasGiftPopu.h"
#include "popups/shop/TexasShop.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/TexasChooseGame.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr PressFeedback kDim{.shade = 160};
constexpr const char* kSiblingGameScheme = "dadaziradedo://";

// Each use makes a plain function without captures, which is what the bar's helper takes as its
// action.
template <class Popup>
void openOverMask()
{
    openPopup(Popup::create(), popupZ::kNormal, Entrance::Dimmed);
}

void OnFeedCallBack()
{
    openPopup(CRateRanking::create(), popupZ::kNormal, Entrance::Growing);
}

void OnSlotMerchineBtnCallBack()
{
    CSlotPopu* const slot = CSlotPopu::create();
    // The popup gets its pay table, texts, callbacks and balance before it is opened.
    slot->setRewardMap(CZelcoMain::instance()->m_slotPayTable);
    slot->SetTouJiangFormat(LocalizedIt("str_slotsMachine_maxWinTx"));
    slot->setSpinCallback([](int bet) { return CNetSystem::instance()->RequireSlotSpin(bet); });
    // The lobby is looked up on each change, not captured, and may be null by then; in that case
    // there is no counter to refresh.
    slot->setSpinMoneyChangeCallback([](auto) {
        if (CSumScene* const lobby = CZelcoMain::instance()->GetSumHallScene())
            lobby->UpdateMoney();
    });
    slot->setUserMoney(g_MyUserData->GetMoney());
    slot->setHelpTitle(LocalizedIt("str_slotsMachineInfo_bonus"));
    slot->setHelpContent1(LocalizedIt("str_slotsMachineInfo_content1"));
    slot->setHelpContent2(LocalizedIt("str_slotsMachineInfo_content2"));
    openPopup(slot, popupZ::kNormal, Entrance::Dimmed);
}

void OnPalluxBtnCallBack()
{
    icSysPublic& platform = *icSysPublic::instance();
    // An installed game is launched by its scheme. Otherwise its store page is opened, and with no
    // page configured the tap does nothing.
    if (platform.IsApplicationAvilible(deployment().siblingGamePackage))
        platform.LaunchAppURL(kSiblingGameScheme);
    else if (!deployment().siblingGameStorePage.empty())
        openUrl(deployment().siblingGameStorePage);
}

void OnEnterGameHall()
{
    // A choice that is still open is removed first, so repeated taps don't stack two. The return
    // key finds the popup by this same name.
    RemovePopuUpViewIm(popupName::kChooseGame);
    openPopup(CTexasChooseGame::create(), popupZ::kNormal);
}

} // namespace

void CSea_SumHall::addBarButtons()
{
    // The head is a separate node from the button, so it is tinted along with the press. m_head is
    // read at each press because UpdateUserHeader replaces the head, and it is still null while
    // the bar is being built.
    const auto tintHead = [this](Rgb color) {
        if (m_head)
            m_head->setColor(color);
    };
    m_layout.button("UserHeaderBtn", alsoTinting(onTap(openOverMask<CTexasUserInfo>, kDim), tintHead), m_bar);

    Button* const store = m_layout.button("StoreBtn", onTap(CTexasShop::open, kDim), m_bar);
    lobby::AddBtnEffect(store, "datinganniu", "5");
    // Lets the shade of a press reach the children too, such as the caption.
    store->setCascadeColor(true);
    m_layout.caption("StoreCaption", "str_lobby_shop", store);

    const auto add = [this](const char* name, const char* captionKey, void (*open)()) {
        Button* const button = m_layout.button(name, onTap(open, press::kPlain), m_bar);
        m_layout.caption("BarCaption", captionKey, button);
        return button;
    };
    add("FriendBtn", "str_lobby_friends", openOverMask<CTexasFriendBoard>);
    add("FeedBackBtn", "str_lobby_rate", OnFeedCallBack);
    add("MsgBtn", "str_lobby_messages", openOverMask<CTexasMessage>);
    Button* const gift = add("GiftBtn", "str_lobby_rewards", CTexasGiftPopu::open);
    // Must exist before UpdateGiftNotice runs, as must m_wheelNotice before its own update.
    m_giftNotice = m_layout.sprite("MsgNoticeLogo", gift);
    add("SettingBtn", "str_lobby_settings", openOverMask<CTexasSetting>);
    add("RankBtn", "str_lobby_ranking", openOverMask<CTexasRanking>);
}

void CSea_SumHall::addCornerButtons()
{
    m_slotButton = m_layout.button("SlotMerchineBtn", onTap(OnSlotMerchineBtnCallBack, press::kPlain), m_corner);
    m_layout.caption("CornerCaption", "str_lobby_slots", m_slotButton);

    // The wheel turns, so its caption and its notice stand beside it in the tree.
    m_layout.caption("ZhuanPanCaption", "str_lobby_lucky_wheel", m_layout.sprite("ZhuanPanBG", m_corner));
    m_layout.button("ZhuanPanBtn", onTap(CLuckTurn::open, press::kPlain), m_corner)
        ->runAction(act::forever(act::sequence(act::rotateBy(4, 90), act::delay(1))));
    m_wheelNotice = m_layout.sprite("ZhuanPanNoticeLogo", m_corner);

    m_siblingGameButton = m_layout.button("PalluxBtn", onTap(OnPalluxBtnCallBack, press::kPlain), m_corner);
    m_layout.caption("CornerCaption", "str_pallux_game_name_title", m_siblingGameButton);
}

void CSea_SumHall::addGameButtons(Node* parent)
{
    // The prefix selects the layout nodes and the number the localized lettering: "QuickStart"
    // with 1 fills "QuickStartLogo" and "QuickStartFontSprite", the latter with the frame for
    // caption 1.
    const auto decorate = [this](Button* button, const std::string& prefix, int caption) {
        m_layout.sprite(prefix + "Logo", button);
        m_layout.sprite(prefix + "FontSprite", button)->setFrame(Localized_HallBtn_Font(caption));
    };

    m_quickStartButton = addGameButton(
        "BtnQuickStart", "BtnQuick", [this] { OnQuickGameButton(); }, parent);
    decorate(m_quickStartButton, "QuickStart", 1);
    m_hallButton = addGameButton("BtnHall", "BtnHall", OnEnterGameHall, parent);
    decorate(m_hallButton, "Hall", 2);
    m_tournamentButton = addGameButton(
        "BtnClub", "BtnClub", [this] { playHideAnim(NextScene::MatchHall); }, parent);
    decorate(m_tournamentButton, "Club", 3);
}

Button* CSea_SumHall::addGameButton(const std::string& name, const std::string& effect, std::function<void()> action,
                                    Node* parent)
{
    // Made without a callback, because the callback needs the burst and the burst needs the button
    // as its parent.
    Button* const button = m_layout.button(name, nullptr, parent);
    m_layout.particles("Particle" + effect, button);
    ParticleSystem* const burst = m_layout.particles("ParticleClick" + effect, button);
    if (burst) {
        // The burst has to survive its own end to be restarted by the next touch, and it is
        // stopped here so that it doesn't play when the lobby appears. A layout without it gives a
        // null burst, and the button then works without the effect.
        burst->setRemovesWhenFinished(false);
        burst->stop();
    }
    // The burst starts when the finger goes down. Every event, that one included, is then passed
    // on to the ordinary tap handling, which decides when the action runs.
    button->setTouchCallback([burst, tap = onTap(std::move(action), press::kPlain)](Widget* sender, TouchEvent event) {
        if (burst && event == TouchEvent::Began)
            burst->restart();
        tap(sender, event);
    });
    return button;
}

void CSea_SumHall::OnQuickGameButton()
{
    // The mode is set before leaving, so that it is in place when the room scene is built.
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::LobbyQuickStart;
    playHideAnim(NextScene::Room);
}
