/*
 * Spins a wheel of prizes whose outcome comes from the server. A press sends the request and
 * starts m_spin, update() then carries its angle to the wheel, and the answer, arriving as news,
 * sets m_prize and lets the spin run down into an eased glide. When the glide ends,
 * OnLuckTurnStopped() pays a prize into the record and shows it. The session's LuckyWheel record
 * outlives the popup, so init() can pick up a spin still out or an answer already given.
 */
#include "popups/shop/LuckTurn.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "protocol/Screens.h"
#include "support/Clock.h"
#include "support/platform/SysPublic.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"
#include "ui/widgets/OnlineImageSprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr const char* kLayout = "LuckTurn.json";
constexpr const char* kDigitFont = "Fonts/luckturn_time.fnt";
constexpr int kBoardCount = 4;
constexpr float kAmountScale = 0.5f;
constexpr float kGlideSeconds = 2.5f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kArrowSeconds = 0.5f;
constexpr float kArrowTravel = 5;

/// A label in a bitmap font, at the place and under the name of a layout node.
BitmapLabel* addDigits(const std::string& name, const char* font, std::string_view text, Node* parent)
{
    BitmapLabel* const label = BitmapLabel::create(font, text);
    label->setName(name);
    label->setPosition(LayoutFile(kLayout).position(name));
    parent->addChild(label);
    return label;
}

void OnSysTimeUpdate(BitmapLabel* countdown)
{
    countdown->setText(icSysPublic::instance()->GetTomorrowTime());
}

ActionRef sway(float distance)
{
    // Each round ends where it began, so the arrow does not drift. A negative distance starts to
    // the left, which makes the two arrows move as mirror images.
    return act::forever(
        act::sequence(act::moveBy(kArrowSeconds, {distance, 0}), act::moveBy(kArrowSeconds, {-distance, 0})));
}

/// Puts the server's own picture of a prize in the place of the built-in one.
void replaceByOnlinePicture(Sprite* builtIn, const std::string& standIn, const std::string& url)
{
    OnlineImageSprite* const picture = OnlineImageSprite::create(standIn, url);
    // Without a picture the built-in one stays visible.
    if (!picture)
        return;
    picture->SetSrcContentSize(builtIn->getContentSize());
    picture->setPosition(builtIn->getPosition());
    picture->setRotation(builtIn->getRotation());
    picture->setScale(builtIn->getScale());
    // As a sibling of the built-in sprite it lies in m_prizes, and goes with the rest when the
    // prizes are rebuilt.
    builtIn->getParent()->addChild(picture);
    builtIn->setVisible(false);
}

HallData::LuckyWheel& wheelState()
{
    return CZelcoMain::instance()->m_luckyWheel;
}

/// Nothing when the spin won nothing.
std::optional<wheel::Prize> prizeOf(const icSVar& answer)
{
    // An empty answer is the sign of a spin without a win; the keys are read only after this
    // check.
    if (answer.GetSize() == 0)
        return std::nullopt;
    return wheel::Prize{.sector = answer["rewardId"].ToInt(), .amount = answer["rewardNums"].ToInt()};
}

icSVar configOf(const HallData::LuckyWheel& state)
{
    icSVar config = state.prizes;
    config["freetimes"] = state.freeSpins;
    return config;
}

} // namespace

void CLuckTurn::open()
{
    openPopup(create(), popupZ::kNormal, Entrance::Dimmed);
}

bool CLuckTurn::init()
{
    HallData::LuckyWheel& state = wheelState();
    // A new day puts one free spin into the session's record itself, before updateWheelInfo()
    // copies the count into this popup.
    if (wheel::isNewDay(state, support::Clock::seconds()))
        state.freeSpins = 1;
    setName(popupName::kLuckyWheel);
    usePack("dialog_luckturn_texture");
    InitView();
    updateWheelInfo();
    // This comes after updateWheelInfo(), which sets the count that turnForSpinAsked() lowers and
    // the tip that a win told by standOnLastAnswer() replaces.
    if (CNetSystem::instance()->isAsked(protocol::Command::WheelSpin))
        turnForSpinAsked();
    else
        standOnLastAnswer();
    m_news.listen([this](protocol::News news) { onNews(news); });
    return true;
}

void CLuckTurn::cleanup()
{
    // Listening ends first, so that nothing the payment sets off can come back into a popup that
    // is being taken down.
    m_news.stop();
    // The spin has been spent, so the prize is the player's whether he watches the wheel stop or not. A wheel opened
    // later tells it.
    payPrizeHeld();
    if (m_sound != 0)
        CTexasAudioMusic::instance()->StopOneEffect(std::exchange(m_sound, 0));
    CPopuLayer::cleanup();
}

void CLuckTurn::onNews(protocol::News news)
{
    if (news == protocol::News::Wheel) {
        updateWheelInfo();
    } else if (news == protocol::News::WheelAnswer) {
        HallData::SpinAnswer& answer = wheelState().answer;
        // From here the prize is owed but not yet in the record. payPrizeHeld() settles it when
        // the wheel stops or when the popup is cleaned up, whichever is first.
        answer.isShowing = m_holdsPrize = true;
        updateLuckturnStatus(prizeOf(*answer.result).has_value(), *answer.result);
    } else if (news == protocol::News::RequestsLetGo && m_awaitsAnswer &&
               !CNetSystem::instance()->isAsked(protocol::Command::WheelSpin)) {
        // Reached only while this wheel waits and its request is no longer out; news about other
        // requests leaves it turning.
        giveSpinBack();
    }
}

void CLuckTurn::standOnLastAnswer()
{
    HallData::SpinAnswer& answer = wheelState().answer;
    if (!answer.result)
        return;
    const std::optional<wheel::Prize> prize = prizeOf(*answer.result);
    const std::optional<int> sector = prize ? std::optional(prize->sector) : std::nullopt;
    m_spin.restOn(sector);
    // The spin and the node are both set to the resting place, since m_spin keeps an angle of its
    // own and the next turn is drawn from that.
    m_wheel->setRotation(wheel::restingAngle(sector));
    if (!prize)
        return;
    playLuckturnEndAnimation_(prize->sector);
    // Each opening lights the sector again, but the dialog and its celebration come once: the flag
    // is in the session's record and is set as it is read.
    if (!std::exchange(answer.isTold, true))
        showRewardDialog_(prize->amount);
}

void CLuckTurn::payPrizeHeld()
{
    // The flag is cleared as it is read, so a cleanup after the wheel has stopped does not pay a
    // second time.
    if (std::exchange(m_holdsPrize, false))
        protocol::takeSpinChips(wheelState().answer);
}

void CLuckTurn::InitView()
{
    const LayoutFile layout(kLayout);
    m_centre = layout.node("CenterViewLuck", layout.node("CenterView", this));
    layout.image("LuckTurnBg", m_centre);
    layout.button("BtnClose", onTap([this] { close(); }, press::kGrowSlightly), m_centre);
    buildTexts();
    buildWheel();
    addFreeBtnNode_();
}

void CLuckTurn::buildTexts()
{
    const LayoutFile layout(kLayout);
    layout.caption("LuckTitle", "str_sumhall_luck_title", m_centre);
    // Both are filled with the server's figures.
    m_rule = layout.label("RuleFont", m_centre);
    m_tip = layout.label("LuckTip1", m_centre);
    m_prizeTip = layout.label("LuckTip2", m_centre);
    // Its visibility doubles as a state: while it shows, updateWheelInfo() leaves the tip about
    // the win alone.
    m_prizeTip->setVisible(false);

    layout.image("LeftTimeBg", m_centre);
    layout.caption("LeftTimeTitle", "str_sumhall_luck_next", m_centre);
    BitmapLabel* const countdown = addDigits("LeftTimeLabel", kDigitFont, {}, m_centre);
    // The label is created empty, so it is filled at once and not only when the schedule runs.
    OnSysTimeUpdate(countdown);
    countdown->schedule("countdown", 1, [countdown](float) { OnSysTimeUpdate(countdown); });
}

void CLuckTurn::buildWheel()
{
    const LayoutFile layout(kLayout);
    // What hangs on this node turns with the wheel: the boards, the selected frame and the prizes.
    // The lights hang on m_centre and stand still.
    m_wheel = layout.node("TurnNode", m_centre);
    for (int board = 1; board <= kBoardCount; ++board)
        layout.sprite(fmt::format("LuckBoard{}", board), m_wheel);
    m_selectedFrame = layout.sprite("SelectedFrame", m_wheel);
    // The prizes have a node of their own so that addRewardContent_() can clear them without
    // touching the boards or the frame.
    m_prizes = Node::create();
    m_wheel->addChild(m_prizes);

    m_selectedLights[0] = layout.sprite("SelectedLight_1", m_centre);
    m_selectedLights[1] = layout.sprite("SelectedLight_2", m_centre);
    releaseTextureOnCleanup(layout.sprite("RotatoFrame1", m_centre));
    layout.sprite("RotatoFrame2", m_centre);

    m_normalLights = layout.node("MiddleNormalLight", m_centre);
    layout.sprite("middle_light_1", m_normalLights);
    layout.sprite("middle_light_2", m_normalLights);
    m_turnLights = layout.node("MiddleTurnLight", m_centre);
    layout.sprite("middle_turn_1", m_turnLights);
    layout.sprite("middle_turn_2", m_turnLights);

    showTurnLights(false);
    stopLuckturnEndAnimation_();
}

void CLuckTurn::addFreeBtnNode_()
{
    const LayoutFile layout(kLayout);
    Node* const group = layout.node("FreeBtnNode", m_centre);
    m_freeButton = layout.button("FreeBtn", "str_sumhall_luck_spin",
                                 onTap([this] { onFreeClicked(); }, press::kGrowSlightly), group);
    m_freeBadge = layout.sprite("FreeBadge", group);
    m_freeCount = addDigits("FreeLabel", "Fonts/luckturn_free.fnt", {}, group);
    layout.sprite("Arrow1", group)->runAction(sway(kArrowTravel));
    layout.sprite("Arrow2", group)->runAction(sway(-kArrowTravel));
    showFreeSpins();
}

void CLuckTurn::updateUI(const icSVar& config)
{
    m_freeSpins = config["freetimes"].ToInt();
    // Shown when the wheel comes to rest.
    if (!isBusy())
        showFreeSpins();
    addRewardContent_(config["Gifts"]);
    // Starts the calls of update(), without which m_spin would not advance and no spin would reach
    // its glide.
    scheduleUpdate();
}

void CLuckTurn::updateWheelInfo()
{
    const HallData::LuckyWheel& state = wheelState();
    // Until the server has spoken, the wheel says nothing rather than that there are no spins.
    m_hasInfo = state.infoTime != 0;
    m_rule->setText(localizedFormat("str_sumhall_luck_rule", state.ruleValue));
    m_rule->setVisible(m_hasInfo);
    removeLoadingSpinner(m_centre);
    if (!m_hasInfo)
        addLoadingSpinner(m_centre, m_normalLights->getPosition());
    updateUI(configOf(state));
    if (!m_prizeTip->isVisible())
        showFreeSpinTip();
}

void CLuckTurn::addRewardContent_(const icSVar& gifts)
{
    const LayoutFile layout(kLayout);
    // News can bring the prizes again, so the old pictures and amounts are dropped before the new
    // ones are added.
    m_prizes->removeAllChildren();
    for (const wheel::Prize& prize : wheel::prizesOf(gifts)) {
        Sprite* const picture = layout.sprite(fmt::format("LuckGift{}", prize.sector), m_prizes);
        if (!prize.pictureUrl.empty()) {
            // The list starts with the largest prize, and the piles of chips with the smallest.
            const int pile = std::min(gifts.GetSize() + 1 - prize.place, wheel::kSectorCount);
            // With eight gifts, place 1 gets pile 8 + 1 - 1 = 8 and place 8 gets pile 1; a longer
            // list is held at kSectorCount. This local pile stands in for the online picture.
            replaceByOnlinePicture(picture, fmt::format("Image/MarketChips/BuyChip{}.png", pile), prize.pictureUrl);
        }
        Node* const amount =
            addDigits(fmt::format("LuckGiftNum{}", prize.sector), kDigitFont, std::to_string(prize.amount), m_prizes);
        amount->setScale(kAmountScale);
        amount->setRotation(wheel::angleOf(prize.place));
    }
}

void CLuckTurn::showFreeSpins()
{
    m_freeCount->setText(std::to_string(m_freeSpins));
    m_freeCount->setVisible(m_hasInfo);
    m_freeBadge->setVisible(m_hasInfo);
    // isBusy() must be up to date when this runs: callers start the spin or clear m_isGliding
    // first, or the button would keep the wrong state.
    m_freeButton->setEnabled(m_hasInfo && m_freeSpins > 0 && !isBusy());
}

void CLuckTurn::showFreeSpinTip()
{
    m_tip->setVisible(m_hasInfo);
    if (m_hasInfo)
        LocalizedIt(m_tip, m_freeSpins != 0 ? "str_sumhall_luck_tip1_1" : "str_sumhall_luck_tip1_3");
}

void CLuckTurn::showTurnLights(bool turning)
{
    m_normalLights->setVisible(!turning);
    m_turnLights->setVisible(turning);
}

void CLuckTurn::playWheelSound(Sound sound)
{
    // One handle is kept, so the sound before it is stopped; otherwise the start sound could run
    // on under the end sound, with nothing left to stop it by.
    if (m_sound != 0)
        CTexasAudioMusic::instance()->StopOneEffect(m_sound);
    m_sound = playSound(sound);
}

void CLuckTurn::onFreeClicked()
{
    // The request stands last in the condition, so none is sent while the wheel is busy or has no
    // prizes. If it is refused, nothing has changed yet.
    if (isBusy() || !m_hasInfo || !CNetSystem::instance()->RequireLuckTurn())
        return;
    turnForSpinAsked();
    stopLuckturnEndAnimation_();
    playWheelSound(Sound::WheelStart);
}

void CLuckTurn::turnForSpinAsked()
{
    m_awaitsAnswer = true;
    // Started before showFreeSpins(), which then finds the wheel busy and disables the button.
    m_spin.start();
    // The record still counts the spin that is out, so one is taken off here for display: 1
    // becomes 0, and 0 stays 0.
    m_freeSpins = std::max(m_freeSpins - 1, 0);
    showFreeSpins();
    showTurnLights(true);
}

void CLuckTurn::updateLuckturnStatus(bool won, const icSVar& result)
{
    // An answer that comes after its spin was let go may find the wheel gliding to rest between two sectors. That glide
    // is given up where it has brought the wheel, which turns on from there and stops on the prize.
    if (std::exchange(m_isGliding, false)) {
        // This also drops the OnLuckTurnStopped() call queued behind the glide, which would
        // otherwise settle the new prize before the wheel had reached it.
        m_wheel->stopAllActions();
        // The glide moved the node and not m_spin, so the spin is told the angle really reached;
        // otherwise the wheel would jump.
        m_spin.standAt(m_wheel->getRotation());
    }
    m_awaitsAnswer = false;
    m_prize.reset();
    if (won)
        m_prize = {.sector = result["rewardId"].ToInt(), .amount = result["rewardNums"].ToInt()};
    // The server's count replaces the local estimate, but its label waits for OnLuckTurnStopped().
    m_freeSpins = wheelState().freeSpins;
    // A wheel that was opened again while the spin was out starts turning here.
    m_spin.beginStopping();
    // Set directly, because showFreeSpins() would also write the new count while the wheel still
    // turns.
    m_freeButton->setEnabled(false);
    showTurnLights(true);
}

// No answer will come. The wheel comes to rest between two sectors, and the free spins are as the server last said.
void CLuckTurn::giveSpinBack()
{
    m_awaitsAnswer = false;
    // With no prize set, the glide ends without a dialog and just restores the lights, the count
    // and the button.
    m_prize.reset();
    m_freeSpins = wheelState().freeSpins;
    m_spin.beginStopping();
}

void CLuckTurn::update(float)
{
    // step() tells when the turning is over and the glide has to take the wheel. Until then the
    // node follows the angle of m_spin.
    if (m_spin.step())
        playLuckturnCallback_();
    else if (m_spin.isTurning())
        m_wheel->setRotation(static_cast<float>(m_spin.angle()));
}

void CLuckTurn::playLuckturnCallback_()
{
    // Raised before the glide begins, so that isBusy() has no gap between turning and gliding in
    // which a press could start another spin.
    m_isGliding = true;
    const float glide = m_spin.glideTo(m_prize ? std::optional(m_prize->sector) : std::nullopt);
    m_wheel->runAction(act::sequence(act::eased(ease::exponentialOut, act::rotateBy(kGlideSeconds, glide)),
                                     act::call([this] { OnLuckTurnStopped(); })));
}

void CLuckTurn::OnLuckTurnStopped()
{
    // Lowered first, for showFreeSpins() below enables the button only when the wheel is no longer
    // busy.
    m_isGliding = false;
    // Read before payPrizeHeld() clears it. A spin that was let go holds no prize, and must not
    // mark an earlier answer as told.
    if (m_holdsPrize)
        wheelState().answer.isTold = true;
    payPrizeHeld();
    if (const std::optional<wheel::Prize> prize = std::exchange(m_prize, std::nullopt)) {
        playLuckturnEndAnimation_(prize->sector);
        showRewardDialog_(prize->amount);
    }
    showTurnLights(false);
    showFreeSpins();
    playWheelSound(Sound::WheelEnd);
}

void CLuckTurn::playLuckturnEndAnimation_(int sector)
{
    const auto light = [this](bool first) {
        return act::call([this, first] {
            m_selectedLights[0]->setVisible(first);
            m_selectedLights[1]->setVisible(!first);
        });
    };
    m_selectedFrame->setVisible(true);
    m_selectedFrame->setRotation(wheel::angleOf(sector));
    // The first light comes on after 0.1 s, and after 0.2 s the second replaces it and stays. The
    // sequence runs on the frame, so stopping the frame's actions stops the lights too.
    m_selectedFrame->runAction(
        act::sequence(act::delay(kBlinkSeconds), light(true), act::delay(kBlinkSeconds), light(false)));
}

void CLuckTurn::stopLuckturnEndAnimation_()
{
    // Stopped before hiding, or a light still to come in the sequence would appear on a wheel that
    // is turning again.
    m_selectedFrame->stopAllActions();
    for (Node* const highlight : {m_selectedFrame, m_selectedLights[0], m_selectedLights[1]})
        highlight->setVisible(false);
}

void CLuckTurn::showRewardDialog_(int amount)
{
    LocalizedIt(m_tip, "str_sumhall_luck_tip1_2");
    m_prizeTip->setText(localizedFormat("str_sumhall_luck_tip2", amount));
    m_prizeTip->setVisible(true);
    protocol::celebrateReward(amount);
}
