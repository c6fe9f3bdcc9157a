/*
 * Runs what surrounds the play: leaving the room, the clock and signal display, the caption with
 * stakes and phase, the table picture and the button for showing cards. Leaving closes the
 * connection and names the next scene before the side panels slide out, and the end of one slide
 * hands control on. The show-cards button is built on first use, then hidden and shown again. A
 * tap opens a choice while the hand runs and sends a request once it is over.
 */
#include "table/scene/GameRoomParts.h"

#include "popups/PopupNames.h"
#include "popups/room/RoomMenu.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "ui/widgets/Slides.h"
#include "ui/widgets/StatusIndicators.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// The back key's code for "go back"; any other closes the menu.
constexpr int kKeyBack = 1;
// The clock shows minutes only, so it can lag by about five seconds.
constexpr float kClockIntervalSeconds = 5;
constexpr float kExitSeconds = 0.3f;

// Phases without a caption give an empty text, which showCaption takes as stakes alone.
std::string phaseText(TablePhase phase)
{
    switch (phase) {
    case TablePhase::Preflop: return LocalizedIt("str_game_state_preplop");
    case TablePhase::Flop: return LocalizedIt("str_game_state_flopround");
    case TablePhase::Turn: return LocalizedIt("str_game_state_turnround");
    case TablePhase::River: return LocalizedIt("str_game_state_riverround");
    case TablePhase::Ending:
    case TablePhase::Over: return LocalizedIt("str_game_state_gameover");
    default: return {};
    }
}

/// Lets a text drift upwards and fade away.
void PlayAnimPiaoNode(Node* node)
{
    // The removal after 0.3 + 1.5 + 0.2 = 2 seconds cuts the 3-second rise short, so at a steady
    // pace the text climbs about 99 of the 148 units.
    node->setOpacity(0);
    node->runAction(act::moveBy(3, {0, 148}));
    node->runAction(act::sequence(act::fadeIn(0.3f), act::delay(1.5f), act::fadeOut(0.2f), act::removeSelf()));
}

} // namespace

void CGameRoom::OnReturnCallBack(int key)
{
    if (key != kKeyBack) {
        if (roomMenu)
            roomMenu->HideMenu();
    } else if (g_RoomConfig.m_isSeated) {
        RoomShowMenu();
    } else {
        icSysPublic::instance()->ResetKeyStatus();
        CNetSystem::instance()->CloseRoomConnection();
        CZelcoMain::instance()->m_nextScene = NextScene::GameHall;
        playHideAnim();
    }
}

void CGameRoom::playHideAnim()
{
    // A second back key during the exit must not start the slides again.
    if (std::exchange(isLeaving, true))
        return;
    CZelcoMain::instance()->PreLoadSceneResource(false);
    // One slide carries the callback, so the end of the exit is reported once. The three run
    // equally long.
    MoveSpriteIn(topLeftNode, -188, 0, 0, kExitSeconds, [] { CZelcoMain::instance()->PreLoadedAnimCallBack(); });
    MoveSpriteIn(statusNode, -188, 0, 0, kExitSeconds);
    MoveSpriteIn(topRightNode, 108, 0, 0, kExitSeconds);
}

void CGameRoom::EnterForground()
{
    hideActionControls();
    operatePanel->hideChangeRoomBtn();
}

// Keeps itself going through an action on the label, so one call starts it and a second would add
// another chain.
void CGameRoom::OnSysTimeUpdate()
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    icSysPublic::instance()->GetLocalTime(hour, minute, second);
    clockLabel->setText(fmt::format("{:02}:{:02}", hour, minute));
    clockLabel->runAction(act::sequence(act::delay(kClockIntervalSeconds), act::call([this] { OnSysTimeUpdate(); })));
}

void CGameRoom::onCMDNetSignal(int level)
{
    signalIndicator->setSignalStrength(level);
    batteryIndicator->setSignalStrength(icSysPublic::instance()->getBatteryInfo());
}

void CGameRoom::UpdateGameStateText()
{
    showCaption(phaseText(g_RoomConfig.GetGameStatus()));
}

void CGameRoom::showCaption(const std::string& phase)
{
    // Capped before narrowing: 3,000,000,000 becomes 2,147,483,647, where a bare cast would give a
    // negative number.
    const auto bigBlind = static_cast<int>(std::min<std::int64_t>(g_RoomConfig.GetBigBlind(), INT_MAX));
    const std::string stakes =
        localizedFormat("str_room_blind_num", g_RoomConfig.GetMaxPlayer(),
                        wtoformatNumberBlind_label(tableInfo.smallBlind), wtoformatNumberBlind_label(bigBlind));
    blindLabel->setText(phase.empty() ? stakes : stakes + ", " + phase);

    // The plate is wider than the text by its own height, so a text of 200 on a plate 30 high
    // gives 230. The label must have its new text by now.
    const float height = blindPlate->getContentSize().height;
    blindPlate->setContentSize({blindLabel->getContentSize().width + height, height});
    blindPlate->setVisible(true);
}

void CGameRoom::UpdateTable()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    for (Sprite* half : {halfTableLeft, halfTableRight})
        half->setTexture(controller.GetTableRealName());
    blindLabel->setColor(controller.GetTableRealBlindColor());
}

void CGameRoom::UpdateUserLevel(int reward)
{
    if (!myPlayer)
        return;
    const std::string text = fmt::format("Great, Lv.{}, +{}", g_MyUserData->getLevel(), reward);
    Label* const label = roomLayout().label("UserLevelFontPiao", text, upperLayer);
    label->setPosition(g_RoomConfig.m_seatPos[kBottomPlace]);
    label->setZOrder(room::kEffectZ);
    PlayAnimPiaoNode(label);
}

void CGameRoom::ShowCardButton()
{
    if (!showCardBtn) {
        const LayoutFile layout = roomLayout();
        showCardBtn =
            layout.button("ShowCardBtnNew", onTap([this] { OnShowCardCallBack(); }, press::kPlain), rightBottomNode);
        layout.caption("ShowCardFont", "str_show_hands_over", showCardBtn);
    }
    showCardBtn->setVisible(true);
    UpdateShowCardBtnStatus(false);
}

void CGameRoom::HideShowCardButton()
{
    if (showCardBtn)
        showCardBtn->setVisible(false);
}

void CGameRoom::UpdateShowCardBtnStatus(bool highlighted)
{
    const char* const picture = highlighted ? "BetbtnNew/greenhi.png" : "BetbtnNew/greennor.png";
    if (showCardBtn)
        setButtonFrame(showCardBtn, picture);
}

/// During the hand the player chooses what to show at its end; afterwards he shows both cards at once.
void CGameRoom::OnShowCardCallBack()
{
    if (!myPlayer)
        return;
    const short card1 = myPlayer->GetGameData()->GetBackCard1();
    const short card2 = myPlayer->GetGameData()->GetBackCard2();
    const bool hasCards = card1 > 0 && card2 > 0;
    // During the hand the tap sends nothing. offerToShowCards acts on a choice when the hand ends.
    if (hasCards && !room::isHandOver()) {
        openShowCardChoice(card1, card2);
        return UpdateShowCardBtnStatus(true);
    }
    if (hasCards)
        return requestShowCards(card1, card2);
    HideShowCardButton();
}

void CGameRoom::requestShowCards(short card1, short card2)
{
    CNetSystem::instance()->RequireShowUserCard(card1, card2);
    // Hidden at once, so the request can't be repeated by tapping while it is under way.
    // offerShowCardsAgain can bring the button back.
    HideShowCardButton();
}

/// Withdraws the offer to show the own cards.
void CGameRoom::ShowCardBtnTimer()
{
    RemovePopuUpViewIm(popupName::kShowCards);
    HideShowCardButton();
}
