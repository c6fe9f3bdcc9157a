/*
 * Runs the slot machine's window, from the bet to the win. `placeBet` sends the spin and takes the
 * bet off the money, the answer arrives as news and goes to `playSlotSuccess`, and
 * `onReelsStopped` settles it and may set the timer for an automatic spin. `m_machine` holds the
 * phase, and `m_outcome` is filled only while a result waits to be revealed. `show` redraws
 * everything from that state, so a change of state has to come before the call that redraws.
 */
#include "minigames/slot/SlotPopu.h"

#include "app/SettingKeys.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "minigames/slot/SlotHelpPopu.h"
#include "minigames/slot/SlotPress.h"
#include "minigames/slot/SlotScrollView.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "protocol/Screens.h"
#include "support/SVar.h"
#include "ui/Screen.h"
#include "ui/widgets/AddMoney.h"
#include "ui/widgets/LoadingSpinner.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;
using protocol::Command;
using protocol::News;

namespace {

constexpr float kFlashSeconds = 0.25f;
constexpr float kPauseAfterWin = 3;
constexpr float kPauseAfterLoss = 2;
// Setting and cancelling the timer must use the same name, or a pending automatic spin would
// survive `toggleAutoSpin`.
constexpr const char* kAutoSpinTimer = "autoSpin";

constexpr Vec2 kChangeOffset{48, 28};
constexpr Vec2 kChangeRise{0, 68};
constexpr float kChangeGrowth = 1.8f;

constexpr const char* kAutoOffPicture = "slot_auto_off.png";
constexpr const char* kAutoOnPicture = "slot_auto_on.png";

SoundHandle play(SlotSound sound)
{
    return CPublicAudioMusic::instance()->PlayEffect(sound);
}

std::int64_t ownMoney()
{
    return g_MyUserData->GetMoney();
}

HallData::SlotMachine& session()
{
    return CZelcoMain::instance()->m_slot;
}

void flashInTurn(Node* first, Node* second)
{
    second->setVisible(false);
    first->schedule("flash", kFlashSeconds, [=](float) {
        // The second light takes the first one's state before that is flipped, so after each step
        // exactly one of them is lit.
        second->setVisible(first->isVisible());
        first->setVisible(!first->isVisible());
    });
}

} // namespace

bool CSlotPopu::init()
{
    usePack("slot_texture");
    setName(popupName::kSlotMachine);
    buildView();
    // A saved bet is kept only if the money covers it 20 times: 5000 needs at least 100000, and
    // otherwise the bet opens at 100.
    m_bet = slot::openingBet(DrUserDefault::getInstance()->getIntegerForKey(setting::kSlotBet, m_bet), ownMoney());
    // The phase is set before `show` below, which would otherwise enable "Spin" while an earlier
    // spin is still out.
    if (CNetSystem::instance()->isAsked(Command::SlotSpin))
        m_machine.asked();
    m_news.listen([this](News news) { onNews(news); });
    standOnLastAnswer();
    show();
    // The lower edge of the lobby's button that opens it lies under "Spin".
    ignoreTapsAfterOpening(this);
    return true;
}

void CSlotPopu::cleanup()
{
    m_news.stop();
    // The bet has been paid, so the win is the player's whether he watches the reels stop or not. A machine opened
    // later tells it.
    if (m_outcome) {
        // Settling redraws the labels, so it comes before the base class's cleanup. `isTold` is
        // left as it is, which lets `standOnLastAnswer` tell the win in the next machine.
        const Outcome outcome = settle();
        if (m_onMoneyChange)
            m_onMoneyChange(outcome.reward);
    }
    CPopuLayer::cleanup();
}

void CSlotPopu::buildView()
{
    const LayoutFile layout(slot::kLayout);
    Node* const view = m_slotNode = layout.node("SlotNode", layout.node("CenterNode", this));
    layout.sprite("SlotBG", view);
    layout.sprite("SlotTitle", view);
    layout.image("SlotTopBG", view);
    layout.sprite("SlotTopHightBG", view);
    m_topPrizeLabel = layout.label("SlotTopFontTip", view);
    layout.sprite("SlotTopUserMoneyBG", view);
    m_moneyLabel = layout.label("SlotTopUserMoneyFont", view);
    layout.button("SlotClose", onSlotTap([this] { close(); }), view);
    layout.button("SlotHelp", onSlotTap([this] { showHelp(); }), view);

    view->addChild(m_reels = CSlotScrollView::create());

    layout.image("SlotBetFrame", view);
    layout.sprite("SlotBetFontBG", view);
    m_minusButton = layout.button("SlotMinBtn", onSlotTap([this] { stepBet(-slot::kBetStep); }), view);
    m_plusButton = layout.button("SlotAddBtn", onSlotTap([this] { stepBet(slot::kBetStep); }), view);
    m_betLabel = layout.label("SlotChipIn", view);
    layout.sprite("SlotBetFont", view);
    m_autoButton = layout.button("SlotAutoBtn", "str_slotsMachine_auto", onSlotTap([this] { toggleAutoSpin(); }), view);
    m_autoButton->setPictures(kAutoOffPicture, kAutoOnPicture, {}, ImageSource::Frame);
    m_spinButton = layout.button("SlotSpinBtn", "str_slotsMachine_spin", onSlotTap([this] { spin(); }), view);

    Node* const firstLights = layout.sprite("SlotTopLight1", view);
    flashInTurn(firstLights, layout.sprite("SlotTopLight2", view));
}

void CSlotPopu::showHelp()
{
    CSlotHelpPopu* const help = CSlotHelpPopu::create();
    help->SetBet(m_bet);
    help->ShowHelp(m_payTable);
    help->SetHelpTitle(m_helpTitle);
    help->SetHelpContent1(m_helpContent1);
    help->SetHelpContent2(m_helpContent2);
    openPopup(help, popupZ::kHigh);
}

void CSlotPopu::setRewardMap(const slot::PayTable& payTable)
{
    m_payTable = payTable;
    show();
}

void CSlotPopu::SetTouJiangFormat(const std::string& format)
{
    m_topPrizeFormat = format;
    show();
}

void CSlotPopu::setUserMoney(std::int64_t money)
{
    g_MyUserData->SetMoney(money);
    show();
}

void CSlotPopu::show()
{
    // The running reels reveal the money of their result as they stop. Until the machine knows the money, it shows
    // that it waits rather than a guess.
    const bool isMoneyKnown = balancesTold();
    if (!m_outcome) {
        m_moneyLabel->setText(isMoneyKnown ? std::to_string(ownMoney()) : std::string());
        removeLoadingSpinner(m_slotNode);
        if (!isMoneyKnown)
            addLoadingSpinner(m_slotNode, m_moneyLabel->getPosition());
    }
    m_betLabel->setText(std::to_string(m_bet));
    // With a top row of 1000 and a bet of 300 the values are 300000 and 300. A format that cannot
    // take them is shown as it stands.
    if (const auto topPrize = slot::topPrize(m_payTable, m_bet)) {
        const FormatArg values[] = {*topPrize, m_bet};
        m_topPrizeLabel->setText(checkedFormat(m_topPrizeFormat, values).value_or(m_topPrizeFormat));
    } else {
        m_topPrizeLabel->setText({});
    }
    m_minusButton->setEnabled(slot::canLowerBet(m_bet, ownMoney()));
    // With 50000 in hand the limit is 50000 / 20 = 2500, so the plus button works at 2400 and goes
    // dead at 2500.
    m_plusButton->setEnabled(slot::canRaiseBet(m_bet, ownMoney()));

    m_spinButton->setEnabled(isMoneyKnown && m_machine.takesSpin());
    m_autoButton->setEnabled(m_machine.takesAuto(isMoneyKnown && slot::canSpin(ownMoney())));
    const bool isAutomatic = m_machine.isAutomatic();
    // The two pictures change places with the mode, so the button at rest shows whether automatic
    // spins are on.
    m_autoButton->setPictures(isAutomatic ? kAutoOnPicture : kAutoOffPicture,
                              isAutomatic ? kAutoOffPicture : kAutoOnPicture, {}, ImageSource::Frame);
}

void CSlotPopu::onNews(News news)
{
    switch (news) {
    case News::Balances:
    case News::Account: show(); break;
    case News::SlotPayTable: setRewardMap(CZelcoMain::instance()->m_slotPayTable); break;
    case News::SlotAnswer:
        // This news is taken to mean that the session's answer holds a result, which is read here
        // without a test.
        session().answer.isShowing = true;
        playSlotSuccess(*session().answer.result);
        break;
    case News::RequestsLetGo:
        // The money waits for the server's figure, since the spin may or may not have been taken. Automatic spins stop,
        // as they would go on unseen once the link is back.
        if (m_machine.phase() == slot::Phase::Asked && !CNetSystem::instance()->isAsked(Command::SlotSpin)) {
            // Reached only when the net system no longer counts the spin as asked; one that it
            // still awaits keeps the machine in its phase.
            m_machine.lost();
            show();
        }
        break;
    default: break;
    }
}

void CSlotPopu::stepBet(int change)
{
    // The limits are not tested here: they hold because `show` disables the buttons after each
    // step. The bet is saved every time, so that the next machine can open with it.
    m_bet += change;
    DrUserDefault::getInstance()->setIntegerForKey(setting::kSlotBet, m_bet);
    show();
}

void CSlotPopu::spin()
{
    // `placeBet` stands last because it has effects: it may run only once all the other conditions
    // hold.
    if (m_machine.takesSpin() && balancesTold() && slot::canSpin(ownMoney()) && placeBet())
        play(SlotSound::Start);
}

void CSlotPopu::spinAgain()
{
    // With too little money left, automatic spins stay on until he switches them off.
    if (!m_machine.goesOn() || !slot::canSpin(ownMoney()))
        return;
    if (placeBet()) {
        play(SlotSound::Start);
    } else {
        // Refused for want of a link, they would go on without him once it is back.
        m_machine.setAutomatic(false);
        show();
    }
}

bool CSlotPopu::placeBet()
{
    // A spin that did not go leaves the phase, the money and the labels untouched.
    if (!m_onSpin || !m_onSpin(m_bet))
        return false;
    // The phase changes first, since `setUserMoney` redraws the buttons from it. With 5000 in hand
    // and a bet of 300, the money then reads 4700 and -300 floats up beside it.
    m_machine.asked();
    setUserMoney(ownMoney() - m_bet);
    showMoneyChange(-m_bet);
    return true;
}

void CSlotPopu::toggleAutoSpin()
{
    // A spin waiting in the pause is cancelled in either direction, so that it cannot follow the
    // one sent below.
    unschedule(kAutoSpinTimer);
    if (m_machine.isAutomatic()) {
        // A spin under way still runs to its end; only the next does not follow.
        m_machine.setAutomatic(false);
    } else if (m_machine.takesAuto(balancesTold() && slot::canSpin(ownMoney())) && placeBet()) {
        // The mode goes on only after the first spin has gone, so a refusal leaves it off.
        m_machine.setAutomatic(true);
    }
    show();
}

void CSlotPopu::playSlotSuccess(const icSVar& result)
{
    // The outcome is stored before `show`, which then leaves the money text alone and does not
    // give the result away.
    m_outcome = {result["IsShot"].ToInt() > 0, result["RewardMoney"].ToInt()};
    m_machine.answered();
    // An earlier loop is stopped before its handle is overwritten, because after that nothing
    // could stop it.
    CPublicAudioMusic::instance()->StopOneEffect(m_loopSound);
    m_loopSound = play(SlotSound::Loop);
    show();
    m_reels->start(result, [this] { onReelsStopped(); });
}

void CSlotPopu::standOnLastAnswer()
{
    HallData::SpinAnswer& answer = session().answer;
    if (!answer.result)
        return;
    m_reels->standOn(*answer.result);
    // The mark is set for a loss as well, and the exchange returns its old value, so a win is told
    // here only if it was not marked before.
    if (!std::exchange(answer.isTold, true) && (*answer.result)["IsShot"].ToInt() > 0)
        tellWin((*answer.result)["RewardMoney"].ToInt());
}

CSlotPopu::Outcome CSlotPopu::settle()
{
    // Needs a filled `m_outcome`: `cleanup` tests for it, and `onReelsStopped` follows a
    // `playSlotSuccess` that set it. Emptying it lets `show` write the money again, and the chips
    // are taken before that call so that the text can include them.
    const Outcome outcome = *std::exchange(m_outcome, std::nullopt);
    CPublicAudioMusic::instance()->StopOneEffect(std::exchange(m_loopSound, 0));
    // The server's balances may have come meanwhile, and then the record takes them now.
    protocol::takeSpinChips(session().answer);
    show();
    return outcome;
}

void CSlotPopu::onReelsStopped()
{
    // The machine comes to rest before `settle` redraws, so that the buttons are drawn for the
    // idle phase.
    m_machine.stopped();
    const Outcome outcome = settle();
    // Marked here because the win is told just below; a machine opened later must not tell it
    // again.
    session().answer.isTold = true;
    play(SlotSound::End);
    if (outcome.isWin) {
        tellWin(outcome.reward);
    } else if (m_onMoneyChange) {
        // The server gives back a bet that it refuses.
        m_onMoneyChange(0);
    }
    // The pause is 3 seconds after a win and 2 after a loss.
    if (m_machine.goesOn())
        scheduleOnce(kAutoSpinTimer, outcome.isWin ? kPauseAfterWin : kPauseAfterLoss, [this](float) { spinAgain(); });
}

void CSlotPopu::tellWin(int reward)
{
    showMoneyChange(reward);
    showCoinShower();
    play(SlotSound::CollectCoin);
}

void CSlotPopu::showMoneyChange(int amount)
{
    // The callback hears of every amount, even zero or one whose label cannot be made; only the
    // floating text is left out then.
    if (m_onMoneyChange)
        m_onMoneyChange(amount);
    if (amount == 0)
        return;
    const bool isGain = amount > 0;
    Node* const label = BitmapLabel::create(isGain ? "Fonts/xiaohuang.fnt" : "Fonts/xiaohong.fnt",
                                            (isGain ? "+" : "") + wtoformatNumberBlindEn_label(amount));
    if (!label)
        return;
    label->setName("MoneyChange");
    label->setPosition(m_moneyLabel->getPosition() + kChangeOffset);
    m_slotNode->addChild(label);
    // The text rises 68 and grows to 1.8 times its size in the first second, stays for another and
    // then removes itself, so nobody has to keep the pointer.
    label->runAction(act::sequence(act::together(act::moveBy(1, kChangeRise), act::scaleTo(1, kChangeGrowth)),
                                   act::delay(1), act::removeSelf()));
}
