/*
 * Plays the shop, the diamond exchange, the lucky wheel and the daily reward against a local
 * server whose messages the tests send. A typical test fills the catalogue or sends a message,
 * opens a popup, taps nodes by name, and then reads the labels and the number of requests that
 * arrived. Much of it turns on one rule: a request stays out until its answer, its deadline or a
 * lost link, and a second tap meanwhile sends nothing.
 */
#include "tests/app/GameFixture.h"

#include "app/Localized.h"
#include "app/UserData.h"
#include "desktop/DesktopJavaSide.h"
#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "popups/shop/DiamondDuiHuan.h"
#include "popups/shop/LuckTurn.h"
#include "popups/shop/TexasShop.h"
#include "protocol/Json.h"
#include "protocol/NetSystem.h"
#include "ui/widgets/Popups.h"

#include <fmt/format.h>

namespace {

/// What the local server never sends, and a scenario therefore cannot show.
class ShopPopups : public GameFixture {
protected:
    void SetUp() override
    {
        // With Thailand as the country, an SMS price in baht is sent in hundredths: 35 becomes
        // 3500.
        options().country = "TH";
        enterLobby();
    }

    // Puts an item straight into the controller's catalogue, past the server. Type 1 lands on the
    // chips tab and type 2 on the diamonds tab. The tests call it before openShop, so the shop
    // finds the items when it opens.
    static void offer(int channel, const std::string& id, const std::string& price = "35 THB", int type = 1)
    {
        texasShopItemInfo_t item;
        item.payChannelId = channel;
        item.itemType = type;
        item.productId = id;
        item.priceText = price;
        controller().AddShopBuyItem(item);
    }

    void openShop(bool showsChannels = true)
    {
        controller().m_kaiGuan[static_cast<std::size_t>(Feature::PayChannels)] = showsChannels;
        CTexasShop::open();
        step();
    }

    static bool isShown(std::string_view name) { return findNode(name) && findNode(name)->isVisibleInTree(); }
    static bool isEnabled(std::string_view name)
    {
        const auto* control = dynamic_cast<const engine::Widget*>(findNode(name));
        return control && control->isEnabled();
    }
};

} // namespace

TEST_F(ShopPopups, ACatalogueOfUnknownChannelsSellsNothing)
{
    // Channel 13 is none that the client knows, so neither a button for it nor its product
    // appears, and the diamonds tab shows the empty tip instead of a top-up form.
    offer(13, "mystery");
    openShop();
    EXPECT_FALSE(findNode("ButtonSelect"));
    EXPECT_FALSE(findNode("mystery"));

    tap("BuyDiamonSelectBtn");
    advance(0.5f);
    EXPECT_TRUE(isShown("ShopEmptyTip"));
    EXPECT_FALSE(isShown("TopUpNode"));
}

TEST_F(ShopPopups, TheShownTabTappedDuringASlideDoesNotCallItBack)
{
    offer(3, "chips");
    offer(3, "diamonds", "35 THB", 2);
    openShop();
    tap("BuyDiamonSelectBtn");
    advance(0.1f);
    // Chips is the tab that is sliding away, and the tap on it is dropped. Further down, a tap on
    // a third tab during a slide still leads there.
    tap("BuyChipSelectBtn");
    advance(0.5f);
    EXPECT_EQ(textOf("TabMarker"), "Diamonds");
    EXPECT_TRUE(isShown("diamonds"));
    EXPECT_FALSE(findNode("chips"));

    tap("BuyChipSelectBtn");
    advance(0.1f);
    tap("BuyPropSelectBtn");
    advance(0.5f);
    EXPECT_EQ(textOf("TabMarker"), "Props");
}

TEST_F(ShopPopups, WithTheChannelsHiddenTheFirstOnesItemsAreBoughtInTheStore)
{
    // Channel 4 is offered first, yet channels are listed by code, so the first one is 3.
    offer(4, "by_sms");
    offer(3, "by_web");
    openShop(false);
    EXPECT_FALSE(isShown("ChannelList"));

    tap("by_web");
    const auto report = protocol::parseJson(expectRequest(Command::PurchaseReport).ReadString());
    EXPECT_EQ((*report)["paytype"], 2);
    EXPECT_EQ((*report)["pid"], "by_web");
    EXPECT_EQ(server().count(Command::WebPay), 0);
}

TEST_F(ShopPopups, AnSmsNeedsAPriceAndIsOrderedOnceHoweverOftenOkIsTapped)
{
    // No number can be read from "free", so the tap brings up no confirmation.
    offer(4, "priceless", "free");
    offer(4, "priced");
    openShop();
    tap("priceless");
    EXPECT_FALSE(findNode("BuySureBtn"));

    tap("priced");
    tap("BuySureBtn");
    tap("BuySureBtn");
    advance(1);
    EXPECT_EQ(server().count(Command::WebPay), 1);
    EXPECT_EQ(controller().m_smsPayment.price, "3500");
}

TEST_F(ShopPopups, AnItemOnTheWebIsOrderedOnceUntilTheOrderIsAnswered)
{
    offer(3, "by_web");
    openShop();
    tap("by_web");
    advance(1);
    tap("by_web");
    advance(1);
    EXPECT_EQ(server().count(Command::WebPay), 1);

    // The answer holds no page address, yet it ends the order, and the next tap may send another.
    // The count runs on, so that second order makes it 2.
    server().send(Command::PayOrder, {0, "", "", "", 3});
    advance(0.5f);
    tap("by_web");
    advance(1);
    EXPECT_EQ(server().count(Command::WebPay), 2);
}

// The player has been told that an order left unanswered failed, and may have ordered again: its answer, should it come
// after all, takes no money by SMS for it, and the order that is out has its own answer.
TEST_F(ShopPopups, AnOrderAnsweredAfterTheDeadlinePaysNothing)
{
    int smsPayments = 0;
    game().javaSide().setPaymentProvider({[&](const buySmsRequireInfo_t&) { ++smsPayments; }, {}});
    offer(4, "priced");
    openShop();
    tap("priced");
    tap("BuySureBtn");
    advance(kAnswerDeadlineSeconds + 1);
    ASSERT_FALSE(CNetSystem::instance()->isAsked(Command::WebPay));

    // The order was let go at the deadline, so this answer finds none waiting and must not reach
    // the provider.
    server().send(Command::PayOrder, {0, "", "", "late", 2});
    advance(1);
    EXPECT_EQ(smsPayments, 0);

    tap("priced");
    tap("BuySureBtn");
    advance(1);
    ASSERT_EQ(server().count(Command::WebPay), 2);
    server().send(Command::PayOrder, {0, "", "", "code", 2});
    advance(1);
    EXPECT_EQ(smsPayments, 1);
}

TEST_F(ShopPopups, ADoubleClickBuysInTheStoreOnce)
{
    offer(2, "by_store");
    openShop();
    tap("by_store");
    tap("by_store");
    advance(1);
    EXPECT_EQ(server().count(Command::PurchaseReport), 1);
}

TEST_F(ShopPopups, ACardChannelWithoutAProviderTakesNoOrder)
{
    offer(12, "card");
    openShop();
    // The form is filled in and confirmed as a player would do it, so that a missing number cannot
    // be the reason why no order goes out.
    for (const char* button : {"TopUpInputBtn", "KeyboardBtn5", "KeyboardBtnEnter", "TopUpBuyBtnNew"})
        tap(button);
    advance(1);
    EXPECT_EQ(textOf("TopInputPlaceHold"), "5");
    EXPECT_EQ(server().count(Command::WebPay), 0);
}

TEST_F(ShopPopups, ASpentCardLeavesItsNumberOnShowButIsNotSentAgain)
{
    offer(5, "card");
    openShop();
    for (const char* button : {"TopUpInputBtn", "KeyboardBtn0", "KeyboardBtn7", "KeyboardBtn4"})
        tap(button);
    // The typing ends with a touch on the screen instead of the Enter key, and the number must be
    // taken over all the same.
    engine::input::touchBegan({1200, 60});
    engine::input::touchEnded({1200, 60});
    advance(0.5f);
    tap("TopUpBuyBtnNew");
    EXPECT_FALSE(isEnabled("TopUpBuyBtnNew"));
    // The answer spends the card. Its digits stay readable, but the next press finds no number to
    // send and asks for one.
    server().send(Command::PayOrder, {0, "", "", "code", 4});
    ASSERT_TRUE(stepUntil([] { return isEnabled("TopUpBuyBtnNew"); }));
    tap("TopUpBuyBtnNew");
    advance(1);
    EXPECT_EQ(server().count(Command::WebPay), 1);
    EXPECT_EQ(textOf("TopInputPlaceHold"), "074");
    EXPECT_EQ(textOf("TopTipMsg"), LocalizedIt("str_shop_input_cardno_empty"));
}

TEST_F(ShopPopups, ACatalogueThatComesAgainInPagesKeepsTheChosenChannelAndTab)
{
    offer(3, "web_chips");
    offer(4, "sms_diamonds", "35 THB", 2);
    openShop();
    // The list goes by channel code, 3 and then 4, so child 1 is the SMS channel.
    tap(findNode("ChannelList")->getChildren()[1]->getChildByName("ButtonSelect"));
    tap("BuyDiamonSelectBtn");
    advance(0.5f);
    ASSERT_TRUE(isShown("sms_diamonds"));

    const auto page = [this](std::int16_t number, int channel, const char* id) {
        // The priceitem member becomes the name of the node that the test looks for. Doubled
        // braces are how fmt writes single ones.
        const std::string item = fmt::format(
            R"({{"paychannelid": {}, "itemtype": 2, "priceitem": "{}", "goodsprice": "35 THB"}})", channel, id);
        server().send(Command::ShopCatalogue, {number, std::uint8_t{0}, 1, item});
    };
    // The first page has nothing for channel 4. Were the shop to move to channel 3 here, the
    // second page would bring sms_gems without showing it.
    page(0, 3, "web_diamonds");
    step(3);
    page(1, 4, "sms_gems");
    ASSERT_TRUE(stepUntil([] { return findNode("sms_gems") != nullptr; }));
    EXPECT_TRUE(isShown("sms_gems"));
    EXPECT_EQ(textOf("TabMarker"), "Diamonds");
    EXPECT_FALSE(findNode("web_diamonds"));
}

TEST_F(ShopPopups, AnOpenExchangeShowsTheAccountAndTheContactsWhenTheyCome)
{
    CDiamondDuiHuan::open();
    step();
    // Until the server has said whether an account is linked, the popup says neither.
    EXPECT_EQ(textOf("DuiHuanAliPayText"), "");
    // The press comes before the account is known, so the form for linking must not open: the
    // player may have an account already.
    tap("BindAliPayBtn");
    EXPECT_FALSE(isShown("BindSubAliPayBtn"));
    EXPECT_FALSE(isShown("BindAliAccountEdit"));
    server().send(Command::Contacts, {R"({"weixin": "velmora_help", "line": "@velmora", "whatsapp": "+1 202"})"});
    server().send(Command::PayoutAccount, {std::uint8_t{1}, "alex@example.org", "Alex Doe"});
    ASSERT_TRUE(stepUntil([] { return textOf("DuiHuanAliPayText") == "alex@example.org"; }));
    EXPECT_EQ(textOf("BindAliNameText"), "Alex Doe");
    EXPECT_FALSE(isShown("BindSubAliPayBtn"));
    EXPECT_EQ(textOf("OtherWhatsAppText"), "+1 202");
}

TEST_F(ShopPopups, AnExchangeOpenedAgainBeforeABindingIsAnsweredBindsNoOtherAccount)
{
    server().send(Command::PayoutAccount, {std::uint8_t{0}, "", ""});
    // Opens the form, fills in both fields and sends it. The popup must already know that no
    // account is linked, or the form stays shut.
    const auto bind = [this](const char* account, const char* name) {
        tap("BindAliPayBtn");
        dynamic_cast<engine::EditBox*>(findNode("BindAliAccountEdit"))->setText(account);
        dynamic_cast<engine::EditBox*>(findNode("BindAliNameEdit"))->setText(name);
        tap("BindSubAliPayBtn");
    };
    CDiamondDuiHuan::open();
    ASSERT_TRUE(
        stepUntil([] { return textOf("DuiHuanAliPayText") == LocalizedIt("str_duihuan_diamond_no_bind_tip"); }));
    bind("first@example.org", "First");
    tap("CloseBtn");
    advance(0.5f);
    CDiamondDuiHuan::open();
    step();
    bind("second@example.org", "Second");
    advance(1);
    EXPECT_EQ(server().count(Command::BindPayoutAccount), 1);

    // The answer names no account. What is shown must therefore come from the request that was
    // sent, not from the second account in the edit boxes.
    server().send(Command::BindPayoutAccount, {0, ""});
    ASSERT_TRUE(stepUntil([] { return textOf("TopTipMsg") == LocalizedIt("str_ali_pay_bind_success"); }));
    EXPECT_EQ(textOf("BindAliAccountText"), "first@example.org");
    EXPECT_EQ(textOf("DuiHuanAliPayText"), "first@example.org");
}

TEST_F(ShopPopups, AnExchangeThatTheServerFindsNoAccountForLeadsToLinkingOne)
{
    server().send(Command::PayoutAccount, {std::uint8_t{1}, "alex@example.org", "Alex Doe"});
    CDiamondDuiHuan::open();
    ASSERT_TRUE(stepUntil([] { return textOf("DuiHuanAliPayText") == "alex@example.org"; }));
    dynamic_cast<engine::EditBox*>(findNode("DuiHuanInputDiamondEdit"))->setText("5");
    tap("DuiHuanAliPayBtn");
    expectRequest(Command::ExchangeDiamonds);
    EXPECT_FALSE(isEnabled("DuiHuanAliPayBtn"));

    // Another device has unlinked it meanwhile.
    server().send(Command::ExchangeDiamonds, {std::uint8_t{2}, std::int64_t{kDiamonds}, ""});
    // The answer 2 makes the popup drop the account that it showed, open the form for linking and
    // free the button, which was off while the request was out.
    ASSERT_TRUE(stepUntil([] { return textOf("TopTipMsg") == LocalizedIt("str_ali_pay_exchange_bind_tip"); }));
    EXPECT_TRUE(isShown("BindSubAliPayBtn"));
    EXPECT_TRUE(isShown("BindAliAccountEdit"));
    EXPECT_EQ(textOf("DuiHuanAliPayText"), LocalizedIt("str_duihuan_diamond_no_bind_tip"));
    EXPECT_TRUE(isEnabled("DuiHuanAliPayBtn"));
}

TEST_F(ShopPopups, APaymentPageThatIsNoWebAddressShowsAnError)
{
    // The order is made directly, without the shop, so that one is out when the answer comes.
    ASSERT_TRUE(CNetSystem::instance()->RequireWebPayURL("{}"));
    server().send(Command::PayOrder, {0, "", "file:///etc/hostname", "", 1});
    EXPECT_TRUE(stepUntil([] { return textOf("LoadError") == "The payment page could not be loaded"; }));
}

TEST_F(ShopPopups, ARefusedSpinEndsBetweenTwoSectorsAndIsGivenBack)
{
    server().send(Command::WheelInfo, {std::int16_t{1}, std::int16_t{1}, std::int16_t{0}});
    ASSERT_TRUE(stepUntil([] { return controller().m_luckyWheel.freeSpins == 1; }));
    CLuckTurn::open();
    step();
    tap("FreeBtn");
    tap("FreeBtn");
    advance(1);
    EXPECT_EQ(server().count(Command::WheelSpin), 1);
    // The spin is taken off the label at the press, before the server has answered.
    EXPECT_EQ(textOf("FreeLabel"), "0");

    server().send(Command::WheelSpin, {std::int16_t{1}, std::uint8_t{0}});
    advance(5);
    // 382.5 is a whole turn of 360 degrees and 22.5 more, which leaves the wheel between two
    // sectors, so it points at no prize.
    EXPECT_NEAR(findNode("TurnNode")->getRotation(), 382.5f, 0.01f);
    EXPECT_EQ(textOf("FreeLabel"), "1");
    EXPECT_FALSE(isShown("LuckTip2"));
}

// The lobby has the prize when the wheel has come to rest on it, or at once when the wheel is closed before. So it has
// when the spin is answered after its deadline, right before the account data that its let-go asked for, which
// already include the prize.
TEST_F(ShopPopups, TheRecordTakesTheWheelsPrizeWhenTheWheelStopsOrCloses)
{
    constexpr int kPrize = 10'000;
    // The four rounds share one session and each wins 10,000, so the balance is read afresh at the
    // start of each. A prize counted twice would show as before + 20,000.
    for (const bool isLate : {false, true}) {
        for (const bool closesBeforeTheStop : {false, true}) {
            SCOPED_TRACE(testing::Message() << "late " << isLate << ", closed before the stop " << closesBeforeTheStop);
            const std::int64_t before = g_MyUserData->GetMoney();
            const std::string shownBefore = textOf("Chips");
            server().send(Command::WheelInfo, {std::int16_t{1}, std::int16_t{1}, std::int16_t{0}});
            ASSERT_TRUE(stepUntil([] { return controller().m_luckyWheel.freeSpins == 1; }));
            CLuckTurn::open();
            step();
            tap("FreeBtn");
            expectRequest(Command::WheelSpin);
            if (isLate) {
                // At the deadline the spin is let go and the client logs in again. The test holds
                // that login's answer back until the late spin result has been sent.
                advance(kAnswerDeadlineSeconds);
                expectRequest(Command::GuestLogin);
            }

            server().send(Command::WheelSpin,
                          {std::int16_t{0}, std::uint8_t{1}, 3, std::int16_t{1}, kPrize, "", before + kPrize});
            if (isLate) {
                server().send(Command::LoginResult, {0, ""});
                server().send(Command::AccountData,
                              {1, kUserId, 0, "Tester", "token", 0, "", before + kPrize, kDiamonds});
            }
            // In the late rounds the account data already hold the prize, and must not give the
            // result away while the wheel turns.
            advance(1);
            EXPECT_EQ(g_MyUserData->GetMoney(), before) << "the wheel is still turning";
            EXPECT_EQ(textOf("Chips"), shownBefore);
            if (closesBeforeTheStop) {
                DismissItCallBack(findNode("LuckTurnBoard"));
                step();
            } else {
                advance(3);
                EXPECT_EQ(textOf("LuckTip2"), "You won 10000 chips");
            }
            EXPECT_EQ(g_MyUserData->GetMoney(), before + kPrize);
            EXPECT_NE(textOf("Chips"), shownBefore);
            // A wheel that ran to its end is still open and is closed here, so that the next round
            // starts without one.
            if (engine::Node* const wheel = findNode("LuckTurnBoard"))
                DismissItCallBack(wheel);
            step();
        }
    }
}

using DailyReward = GameFixture;

TEST_F(DailyReward, AnOfferThatComesBeforeTheLobbyIsStillOpenThere)
{
    reachHall();
    ASSERT_TRUE(stepUntil([] { return controller().isLoaded(); }));
    server().send(Command::LoginRewardInfo, {std::int16_t{1}, std::int16_t{2}, 750, std::uint8_t{1}, 2});
    ASSERT_TRUE(stepUntil([] { return findNode("LoginRewardBoard") != nullptr; }));
    ASSERT_EQ(controller().GetSceneType(), SceneType::Login);

    controller().LoadSumHallScene();
    ASSERT_TRUE(stepUntil([] { return controller().GetSumHallScene() != nullptr; }));
    step(2);
    // The board outlives the change of scene with its content: 750 is what the message offered for
    // day 2.
    EXPECT_EQ(textOf("ItemNode1"), "Day 1\n200 chips");
    EXPECT_EQ(textOf("ItemNode2"), "Day 2\n750 chips");
}

TEST_F(DailyReward, AClaimThatIsOutStaysOutUntilItsAnswerOrTheLinkChanges)
{
    enterLobby();
    const auto offer = [this](std::uint8_t canTake) {
        server().send(Command::LoginRewardInfo, {std::int16_t{1}, std::int16_t{1}, 750, canTake, 1});
    };
    // Uses the node without checking that it exists, so it may be called only once the board is
    // open.
    const auto isShown = [](std::string_view name) { return findNode(name)->isVisible(); };
    offer(1);
    ASSERT_TRUE(stepUntil([] { return findNode("GetBtn") != nullptr; }));
    tap("GetBtn");
    expectRequest(Command::LoginReward);

    // The server says again that it can be taken before it answers the claim.
    offer(1);
    advance(1);
    // The repeated offer must not bring the button back, or the reward could be claimed twice. The
    // mark of a reward taken is not shown yet either.
    EXPECT_FALSE(isShown("GetBtn"));
    EXPECT_FALSE(isShown("GetChipLogo"));
    EXPECT_NE(findNode("LoadOutSide"), nullptr);
    EXPECT_TRUE(CNetSystem::instance()->isAsked(Command::LoginReward));

    // No answer comes over a link that dropped, and the login after it says whether the claim was taken.
    server().dropConnections();
    // The lost link lets the claim go, and the button is back until the next login tells the
    // outcome.
    ASSERT_TRUE(stepUntil([&] { return isShown("GetBtn"); }));
    reachHall();
    acceptLogin();
    offer(0);
    ASSERT_TRUE(stepUntil([&] { return isShown("GetChipLogo"); }));
    EXPECT_FALSE(isShown("GetBtn"));
    EXPECT_EQ(findNode("LoadOutSide"), nullptr);
    EXPECT_FALSE(controller().m_loginGift.available);
    // expectRequest has taken the one claim, so 0 means that none was sent again after the login.
    EXPECT_EQ(server().count(Command::LoginReward), 0);
}
