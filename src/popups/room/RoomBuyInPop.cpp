/*
 * Runs the popup in which a player picks an amount of chips between two bounds. The static openers
 * work out the offer, and `open` hands seat, bounds and amount to a new popup. From then on the
 * slider's percent is turned into `m_amount` through `m_range`, and confirming uses that amount.
 * Depending on the state of the table, it is stored for later, refused with a tip, or sent as a
 * request. News keeps the money and the confirm button up to date.
 */
#include "popups/room/RoomBuyInPop.h"

#include "app/Localized.h"
#include "app/SettingKeys.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/shop/TexasShop.h"
#include "protocol/NetSystem.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;

namespace {

constexpr int kLightMask = 28;
constexpr int kSliderLength = 429;
constexpr std::chrono::milliseconds kTickInterval{80};
constexpr Rgb kOffCaption{119, 105, 188};

// A preference is a stored integer, and any value but 0 counts as on.
bool isOn(const char* preference)
{
    return DrUserDefault::getInstance()->getIntegerForKey(preference) != 0;
}

// The callbacks keep the `preference` pointer itself, so the key must outlive the check box, as a
// constant does.
void addPreference(const LayoutFile& layout, Node* parent, const std::string& bound, const char* textKey,
                   const char* preference)
{
    Label* const caption = layout.caption("DefaultBuyIn" + bound + "Title", textKey, parent);
    // Made without a callback, because the callback needs the finished box; it is set below.
    Button* const box = layout.button("BuyIn" + bound + "DefaultBtn", nullptr, parent);
    const auto showState = [=] {
        setButtonFrame(box, isOn(preference) ? "check.png" : "check_bg.png");
        caption->setColor(isOn(preference) ? kWhite : kOffCaption);
    };
    onTap(box, [=] {
        DrUserDefault::getInstance()->setIntegerForKey(preference, isOn(preference) ? 0 : 1);
        showState();
    });
    showState();
}

} // namespace

// Without an offer for the player's money and the table's bounds, no popup opens and a tip appears
// instead.
void CRoomBuyInPop::openForSeat(int seat)
{
    const TableInfo_S& table = g_RoomConfig.m_tableInfo;
    if (const auto offer = rules::offerForSeat(g_MyUserData->GetMoney(), table.minBuyIn, table.maxBuyIn))
        open(seat, *offer);
    else
        showTip("str_room_sit_failed_message3");
}

void CRoomBuyInPop::openForTopUp(int seat, int stack)
{
    const TableInfo_S& table = g_RoomConfig.m_tableInfo;
    // The preference for the maximum is passed along, so it takes part in the offer.
    open(seat, rules::offerForTopUp(stack, table.minBuyIn, table.maxBuyIn, isOn(setting::kBuyInMax)));
}

void CRoomBuyInPop::open(int seat, const rules::BuyInOffer& offer)
{
    CRoomBuyInPop* const popup = create();
    popup->SetWantSeatID(seat);
    popup->StandUpBuyInPop(g_MyUserData->GetMoney(), offer.range.from, offer.range.to, offer.amount);
    openPopup(popup, popupZ::kHigher, Entrance::Growing, kLightMask);
    // A seat opens it, and "Buy in and sit" may lie under the seat.
    ignoreTapsAfterOpening(popup);
}

bool CRoomBuyInPop::init()
{
    setName(kName);
    usePack("SubPack/buyin");
    // Counts as the last tick sound, so moving the slider while the popup is being set up makes no
    // noise in the first 80 milliseconds.
    m_lastTick = support::Clock::ticks();
    InitView();
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::Balances)
            UpdateMoney();
        else if (news == protocol::News::RequestSettled || news == protocol::News::RequestsLetGo)
            showAsked();
    });
    // A request may already be out when the popup opens, so the button is set now and not only on
    // the next news. It needs the button that `InitView` makes.
    showAsked();
    return true;
}

void CRoomBuyInPop::InitView()
{
    const LayoutFile layout("BuyInPop.json");
    Node* const centre = layout.node("CenterNode", this);
    Sprite* const background = layout.sprite("BuyInBG", centre);
    closeOnTouchOutside(background);
    releaseTextureOnCleanup(background);
    layout.button("CloseBtn", onTap([this] { close(); }), centre);
    layout.sprite("BuyInTitleBG", centre);
    layout.caption("TitleText", "str_room_sit_buy", centre);

    layout.caption("UserMoneyTitle", "str_room_you_all_money", centre);
    Sprite* const purse = layout.sprite("CoinBg", centre);
    layout.button("BuyInRechangeBtn", onTap([this] { AddCoinCallBack(); }), purse);
    m_moneyLabel = layout.label("UserMoneyCount", purse);

    layout.image("SliderGrayBG", centre);
    m_minimumLabel = layout.label("BuyInMinCount", centre);
    layout.caption("BuyInMinCountText", "str_room_min", centre);
    m_maximumLabel = layout.label("BuyInMaxCount", centre);
    layout.caption("BuyInMaxCountText", "str_room_max", centre);
    const auto onSlide = [this](Slider*, SliderEvent event) {
        if (event == SliderEvent::PercentChanged)
            OnRaiseSlider();
    };
    m_slider = layout.slider("ChipSlider", onSlide, centre);
    // A child of the slider, so its x counts along the slider. The amount's label hangs on it in
    // turn and travels with it.
    m_indicator = layout.sprite("SliderIndecator", m_slider);
    m_amountLabel = layout.label("BuyInCurValue", m_indicator);

    addPreference(layout, centre, "Min", "str_room_auto_buy", setting::kBuyInMin);
    addPreference(layout, centre, "Max", "str_room_auto_buy2", setting::kBuyInMax);
    m_sureButton = layout.button("SureBtn", "str_room_buy_and_sit",
                                 onTap([this] { SureBuyInCallBack(); }, press::kDarkenSlightly), centre);
}

void CRoomBuyInPop::showAsked()
{
    // Asks the network layer instead of keeping a flag here, so a sit-down that was sent from
    // elsewhere switches the button off too.
    const bool isAsked = CNetSystem::instance()->isAsked(protocol::Command::SitDown);
    m_sureButton->setEnabled(!isAsked);
    m_sureButton->setTitle(LocalizedIt(isAsked ? "str_room_buying_in" : "str_room_buy_and_sit"));
}

void CRoomBuyInPop::UpdateBuyInPop(std::int64_t money, int minimum, int maximum)
{
    // Set before `UpdateSliderMoney`, which turns the slider's percent into an amount within this
    // range.
    m_range = {minimum, maximum};
    m_moneyLabel->setText(wtoformatNumber_label(money));
    m_minimumLabel->setText(wtoformatNumberBlind_label(minimum));
    m_maximumLabel->setText(wtoformatNumberBlind_label(maximum));
    UpdateSliderMoney();
}

void CRoomBuyInPop::UpdateMoney()
{
    m_moneyLabel->setText(wtoformatNumber_label(g_MyUserData->GetMoney()));
}

void CRoomBuyInPop::StandUpBuyInPop(std::int64_t money, int minimum, int maximum, int current)
{
    // The bounds come first, because the slider's place for `current` depends on them. The amount
    // shown by this step is replaced by the next.
    UpdateBuyInPop(money, minimum, maximum);
    UpdateSliderByMoney(current);
}

void CRoomBuyInPop::UpdateSliderMoney()
{
    showAmount(m_range.amountAt(m_slider->getPercent()));
}

void CRoomBuyInPop::UpdateSliderByMoney(int amount)
{
    // The slider moves first, since `showAmount` reads its percent to place the indicator. The
    // amount is passed on as it is: percents are whole numbers, and converting one back could give
    // a different amount.
    m_slider->setPercent(m_range.percentOf(amount));
    showAmount(amount);
}

void CRoomBuyInPop::showAmount(int amount)
{
    // This is the amount that confirming will use, so what is shown and what is bought stay the
    // same.
    m_amount = amount;
    m_amountLabel->setText(wtoformatNumber_label(amount));
    // Whole-number arithmetic: 50 percent gives 50 * 429 / 100 = 214, and 100 percent gives the
    // full 429.
    const int x = m_slider->getPercent() * kSliderLength / 100;
    m_indicator->setPositionX(static_cast<float>(x));
}

void CRoomBuyInPop::OnRaiseSlider()
{
    const int percent = m_slider->getPercent();
    const auto now = support::Clock::ticks();
    // The tick sounds only for a new percent and more than 80 milliseconds after the last one, so
    // a fast drag does not pile up sounds. The exchange stands first so that it runs every time: a
    // percent passed in silence is still remembered, and does not sound later while the slider
    // rests on it.
    if (std::exchange(m_lastPercent, percent) != percent && now - m_lastTick > kTickInterval) {
        m_lastTick = now;
        playSound(Sound::SliderTick);
    }
    UpdateSliderMoney();
}

void CRoomBuyInPop::AddCoinCallBack()
{
    DismissItCallBack(this);
    CTexasShop::open();
}

// Each path ends by closing the popup, even when there is no room and nothing is sent.
void CRoomBuyInPop::SureBuyInCallBack()
{
    CGameRoom* const room = CZelcoMain::instance()->GetRoomScene();
    // In mid-hand nothing is sent: the amount is stored as the last buy-in and a message at the
    // top tells the player.
    if (g_RoomConfig.m_isSeated && !isBetweenHands(g_RoomConfig.GetGameStatus())) {
        g_RoomConfig.SetLastBuyIn(m_amount);
        CZelcoMain::instance()->AddTopTipMsg(localizedFormat("str_room_auto_buy_next", m_amount));
    } else if (g_RoomConfig.m_isSeated && g_RoomConfig.GetLastBuyIn() > 0) {
        // The top-up that is pending may have reached the server with a link that is gone, and a second could buy
        // twice. A watcher may ask for a seat again: the server takes a second request for it as the same.
        showTip("str_can_not_add_more_times");
    } else if (room) {
        // Reached by a watcher, and by a seated player between hands who has no stored buy-in
        // above 0.
        room->requestSitDown(m_wantedSeat, m_amount);
    }
    close();
}
