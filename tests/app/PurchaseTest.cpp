#include "app/PurchaseReport.h"

#include "support/platform/SysPublic.h"
#include "tests/app/GameFixture.h"

#include <gmock/gmock.h>

#include <thread>

using testing::AllOf;
using testing::HasSubstr;

namespace {

const PurchaseContext kContext{"http://pay", 2, 3, 1, "chips_1", 1, 77};

TEST(PurchaseReport, CarriesWhatEachStoreSaid)
{
    EXPECT_EQ(purchaseReport(kContext, StoreKind::Android, 9, R"({"orderId":"A-1","purchaseState":0,"sku":[1]})"),
              R"({"buyitemtype":"","countryid":3,"developerpayload":"","gametype":2,"itemtype":1,"orderid":"A-1",)"
              R"("originaljson":"","packagename":"","paytype":1,"pid":"chips_1","plattype":2,"purchasetime":"",)"
              R"("serveraddress":"http://pay","signature":"","sku":"","status":"0","token":"","uid":77})"
              "\n");
    EXPECT_THAT(purchaseReport(kContext, StoreKind::Receipt, 9, R"({"receipt-data":"R"})").value(),
                AllOf(HasSubstr(R"("receipt-data":"R")"), HasSubstr(R"("status":9,)")));

    EXPECT_FALSE(purchaseReport(kContext, StoreKind::Android, 0, "not json"));
    EXPECT_FALSE(purchaseReport(kContext, StoreKind{3}, 0, "{}"));
}

using PurchaseTest = GameFixture;

TEST_F(PurchaseTest, AResultFromThePlatformsThreadReachesTheServer)
{
    enterLobby();
    controller().m_purchase = {2, "diamonds_5", 2};
    std::thread([] {
        std::string text = R"({"orderId":"A-1"})";
        icSysPublic::instance()->SendPaySuccess(2, 1, 0, text);
    }).join();

    EXPECT_THAT(expectRequest(Command::PurchaseReport).ReadString(),
                AllOf(HasSubstr(R"("orderid":"A-1")"), HasSubstr(R"("pid":"diamonds_5")"), HasSubstr("\"uid\":10000")));
}

} // namespace
