#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The plain records that travel between the servers, the controller and the screens.

/// A visitor's login. The device id is the only credential.
struct loginHall_t {
    std::uint8_t kind = 0;
    std::string deviceId;
    std::string deviceName;
    /// Four numbers whose meaning is the server's matter.
    int values[4] = {};
};

/// A login through the social network.
struct facebookLogin_t {
    std::string gender;
    std::string iconUrl;
    std::string name;
    std::string uid;
    int kind = 0;
};

/// A store purchase's report, which waits for the hall's answer (`PurchaseReports`).
struct buyTask_t {
    enum class State {
        /// It goes at the next chance: not yet sent, or sent on a link whose answers can no longer come.
        Waiting,
        /// On its way; the session's book waits for its answer.
        Out,
        /// Let go at the deadline, while its late answer may still come on the link that carried it.
        LetGo,
    };

    std::string report;
    /// The account that bought, which the hall credits; 0 until the run's first account data.
    int userId = 0;
    State state = State::Waiting;
    /// How often it has gone, in this run and those before: one that went before may have been credited already.
    int timesSent = 0;
    /// How often it has been let go in this run. From the second time on, it waits longer each time before it goes.
    int timesLetGo = 0;
    /// When it may go again, on the clock of `support::Clock::ticks()`.
    std::chrono::microseconds dueAt{};
    /// The chips or diamonds that the shop offered for it; 0 when they are not known.
    std::int64_t amount = 0;
    /// The balances may not show it yet: from the store's result until its answer, or the account data after its
    /// let-go.
    bool isInDoubt = true;
    /// It was let go by a recharge result that may have been its answer or an order's: it goes again to be sure, and
    /// its next answer has a notice only if it brings chips.
    bool isConfirming = false;
    /// What the account data brought when it went again after a let-go: the credit, if the hall had made it, which the
    /// answer then no longer shows as a gain.
    std::int64_t gainShown = 0;
    /// Its notice has been shown with the account data that brought its credit, and its answer tells it no more.
    bool isNoticeTold = false;
    /// The store's product, while the store keeps the purchase open, to hand it over again at the next start: until the
    /// report is in the file, or has its answer.
    std::string storeProduct;
};

/// One stake of the cash-game hall.
struct roomListItem_t {
    /// 1 primary, 2 intermediate, 3 senior, 4 diamond rooms.
    int level = 0;
    int smallBlind = 0;
    int maxBuyIn = 0;
    /// The balances that the room is meant for; 0 is no limit.
    int minMoney = 0;
    int maxMoney = 0;
    /// The first, third, fifth and ninth value of the server's entry. No screen reads them.
    int extra[4] = {};
};

/// The fee of one stake.
struct room_tax_info_t {
    int roomType = 0;
    int smallBlind = 0;
    std::string tax;
};

/// One row of the money ranking.
struct texasRanking_t {
    int userId = 0;
    std::int64_t money = 0;
    std::string nickName;
    int headerId = 0;
    std::string headUrl;
    /// Sent with every row; no screen reads it.
    std::int16_t flag = 0;
    int rank = 0;
    /// 0 while the player sits at a table, which the three fields below then name.
    std::int16_t away = 0;
    std::string roomAddress;
    int roomPort = 0;
    int roomId = 0;
};

/// One server area that the player may choose.
struct texasServer_t {
    int id = 0;
    std::string name;
    int value = 0;
};

/// One item of the shop.
struct texasShopItemInfo_t {
    int payChannelId = 0;
    /// 1 chips, 2 diamonds, 3 props.
    int itemType = 0;
    std::string productId;
    /// Only the older shop list fills it.
    int legacyValue = 0;
    std::string imageUrl;
    int itemCount = 0;
    std::string priceText;
    int price = 0;
    std::string description;
    int giveCount = 0;
    std::string giveText;
    std::string originalDescription;
    bool isBest = false;

    friend bool operator==(const texasShopItemInfo_t&, const texasShopItemInfo_t&) = default;
};

/// One row of the purchase history.
struct buyRecordInfo_t {
    int id = 0;
    /// 2 is diamonds, anything else chips.
    int itemType = 0;
    int itemCount = 0;
    std::string moneyText;
    std::string timeText;
};

enum class GiftKind { Login = 1, NewVersion = 2 };

/// A free reward that the player may be able to collect.
struct texasGift_t {
    std::string text;
    GiftKind kind = GiftKind::Login;
    bool available = false;
    /// Whether the server has said yet if it can be taken.
    bool isKnown = false;
    /// Both numbers are set for the new-version reward only.
    int amount = 0;
    int value = 0;
};

/// A system message from the server, or a personal notice kept on the device.
struct userSystemMsg_t {
    std::string text;
    int month = 0;
    int day = 0;
    /// Seconds since 1970.
    std::int64_t time = 0;
    /// The second line of a system message.
    std::string secondText;
};

/// The animation of one interactive table expression.
struct room_face_t {
    int faceId = 0;
    int frameCount = 0;
    int offsetX = 0;
    int offsetY = 0;
    float scale = 1.0f;
};
