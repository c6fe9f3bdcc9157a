#pragma once

#include "app/ServerRecords.h"
#include "support/SVar.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The side of the controller that keeps what the hall has sent. The protocol client fills the members and the screens
/// read them, both on the main thread. Times are seconds since 1970.
class HallData {
public:
    /// The first room, by level and then in the server's order, whose limits hold the amount. When none does, an empty
    /// one of the highest level.
    roomListItem_t GetLevelByMoney(std::int64_t money) const;
    /// The same within one level. When none fits, an empty room of that level, or of level 0 if there is no such level.
    roomListItem_t GetBlindRoomByMoney(int level, std::int64_t money) const;

    /// Both give a plausible number while the server has sent none.
    int GetOnlineCount(int smallBlind) const;
    int GetSumOnLineCount() const;

    /// The player's row, or an empty one.
    texasRanking_t GetRankingUserInfo(int userId) const;

    void AddShopBuyItem(const texasShopItemInfo_t& item);
    /// Sets the rewards to what they are before the server has spoken.
    void InitGiftItem();
    /// Another account logs in: what the hall told of the last one goes back to what it is before the server has
    /// spoken, so that a screen that shows it waits for the new account's. What the hall tells of itself stays.
    void ForgetAccount();
    /// Fills m_roomFaces, if it is empty.
    void InitRoomFaceConfig();

    /// The personal messages are kept in this file of the profile.
    static const char* GetFileName() { return "PersionalMsg.bin"; }
    /// Reads the newest of them into m_persionalMsgList, oldest first.
    void LoadMessageRecord();
    void SaveMessageRecord() const;
    /// Appends a message dated now and saves the list.
    void addPersonalMessage(std::string text);
    void TrimitMessageRecordNums(std::size_t limit);

    /// By room level.
    std::map<int, std::vector<roomListItem_t>> m_roomLists;
    std::map<int, std::vector<room_tax_info_t>> m_roomTaxes;
    /// By small blind.
    std::map<int, int> m_onlineCounts;
    std::vector<texasServer_t> m_serverAreas;
    /// By face id.
    std::map<int, room_face_t> m_roomFaces;

    /// Sorted by rank.
    std::vector<texasRanking_t> m_ranking;
    /// The player's own row. It is the account's, as are his record, the purchase records, the payout account, the
    /// rewards, the wheel and the slot machine's last answer, which ForgetAccount() forgets.
    struct OwnRanking {
        std::string text;
        std::int64_t money = 0;
        int rank = 0;
    } m_ownRanking;
    /// Whether the ranking has come since the start: until it has, a screen that shows it shows that it waits.
    bool m_hasRanking = false;
    std::int64_t m_lastRankingRequestTime = 0;
    /// Whether the hall has told the player's wins, losses, level and experience: until it has, his profile shows none.
    bool m_hasRecord = false;

    std::deque<userSystemMsg_t> m_persionalMsgList;
    std::vector<userSystemMsg_t> m_systemMsgList;
    /// Whether the hall's notices have come since the start: until they have, the inbox does not say there are none.
    bool m_hasSystemMessages = false;

    struct NewestVersion {
        int number = 0;
        /// As the server sends it: 0 optional, anything else forced. Only 1 also keeps the notice from a touch outside.
        int forced = 0;
        std::string message;
        std::string downloadUrl;
    } m_newestVersion;

    /// By pay channel, each in the order of arrival; nothing until the server has sent a catalogue.
    std::optional<std::map<int, std::vector<texasShopItemInfo_t>>> m_shopItems;
    /// What the older store reply sends; no screen shows it.
    std::vector<texasShopItemInfo_t> m_legacyShopItems;
    /// Nothing until the server has sent them.
    std::optional<std::vector<buyRecordInfo_t>> m_buyRecords;

    /// Where exchanged diamonds are paid to, and whom to ask about it. The account is nothing until the server has said
    /// whether one is bound, and an empty one is none.
    struct PayoutAccount {
        std::string account;
        std::string name;
    };
    std::optional<PayoutAccount> m_payoutAccount;
    struct Contacts {
        std::string weChat;
        std::string line;
        std::string whatsApp;
    } m_contacts;

    texasGift_t m_loginGift;
    texasGift_t m_versionGift;

    /// The answer to a spin of the slot machine or the wheel, which a machine opened afterwards stands on. The player's
    /// record takes its chips when an open machine has come to rest on it, or at once when none is open.
    struct SpinAnswer {
        /// As the machine reads it; none before the first answer of the session.
        std::optional<icSVar> result;
        /// What the spin leaves the player, or the server's later figure, until his record has it.
        std::optional<std::int64_t> chips;
        /// An open machine runs towards it, and the record waits for that machine to rest.
        bool isShowing = false;
        /// Whether a machine has shown the win, which is told once.
        bool isTold = true;
    };

    struct LuckyWheel {
        std::int16_t freeSpins = 0;
        /// The number in the wheel's rule text.
        std::int16_t ruleValue = 1;
        icSVar prizes;
        /// When the prizes arrived, and how many seconds that day had left.
        std::int64_t infoTime = 0;
        std::int64_t secondsToMidnight = 0;
        /// Its "rewardId" and "rewardNums" when it won, and empty when it did not.
        SpinAnswer answer;
    } m_luckyWheel;

    /// The slot machine's pay values by row.
    std::map<int, int> m_slotPayTable;
    struct SlotMachine {
        /// "IsShot", "RewardMoney", "UserMoney" and "Value1" to "Value3".
        SpinAnswer answer;
        /// A spin has gone, and neither its answer nor the server's balances after it was let go have come since. One
        /// let go may or may not have been taken, and only the server's next figure tells the chips.
        bool isUnsettled = false;
    } m_slot;
};
