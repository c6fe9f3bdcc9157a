#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr int kSexMale = 0;
/// Any value but kSexMale counts as female.
inline constexpr int kSexFemale = 1;

/// A player's sex and where the head picture comes from.
class CHeadData {
public:
    virtual ~CHeadData() = default;

    /// Also goes back to the stock picture of that sex.
    void SetSex(int sex);
    int GetSex() const { return m_sex; }

    void SetHeadName(std::string name) { m_headName = std::move(name); }
    /// The stock picture of the player's sex.
    std::string GetHeadName(int /*unused*/ = 0) const;

    void SetHeadUrl(std::string url) { m_headUrl = std::move(url); }
    std::string GetHeadUrl() const { return m_headUrl; }
    /// The photo that the own player chose on this device.
    void SetLocalHeader(std::string path) { m_localHeader = std::move(path); }
    std::string GetLocalHeadUrl() const { return m_localHeader; }
    /// The local photo if there is one, else the address.
    std::string GetHeadUUIDUrl() const { return m_localHeader.empty() ? m_headUrl : m_localHeader; }

    void SetUseURL(int use) { m_useUrl = use; }
    int GetUseURL() const { return m_useUrl; }

protected:
    int m_sex = kSexFemale;
    std::string m_headUrl;

private:
    std::string m_headName;
    std::string m_localHeader;
    int m_useUrl = 0;
};

/// One player: the own one (g_MyUserData), a seat at the table or a row of a ranking. Plain data that sends and saves
/// nothing.
class CUserData : public CHeadData {
public:
    using Cards = std::vector<std::uint8_t>;

    /// Forgets the account. The seat, the cards, the experience, the personal bests and the local photo stay.
    void Clear();

    void SetID(int id) { m_account.id = id; }
    int GetID() const { return m_account.id; }
    void setNickName(std::string name) { m_account.nickName = std::move(name); }
    std::string getNickName() const { return m_account.nickName; }
    /// 1 to 21 are the built-in pictures; below 1 the local photo or the head address is shown.
    void setHeaderID(int id) { m_account.headerId = id; }
    int getHeaderID() const { return m_account.headerId; }
    /// Whether the account has yet to be bound to a phone number.
    void setNeedBind(bool need) { m_account.needBind = need; }
    bool getNeedBind() const { return m_account.needBind; }
    void setDaiLiID(int agentId) { m_agentId = agentId; }
    int getDaiLiID() const { return m_agentId; }

    /// The chip balance and the room cards never fall below 0.
    void SetMoney(std::int64_t money, bool /*unused*/ = false);
    void AddMoney(std::int64_t amount, bool /*unused*/ = false);
    std::int64_t GetMoney() const { return m_account.money; }
    void SetCoin(int coin);
    void AddCoin(int amount);
    int GetCoin() const { return m_account.coin; }
    void setDiamon(std::int64_t diamonds) { m_account.diamonds = diamonds; }
    std::int64_t getDiamon() const { return m_account.diamonds; }
    void SetPlayBackMoney(int money) { m_playBackMoney = money; }
    int GetPlayBackMoney() const { return m_playBackMoney; }

    void setSeatId(int seat) { m_seatId = seat; }
    int GetSeatID() const { return m_seatId; }
    /// The chips on the table.
    void SetChouMa(int chips) { m_account.tableChips = chips; }
    void AddChouMa(int chips) { m_account.tableChips += chips; }
    int GetChouMa() const { return m_account.tableChips; }
    void setIsViewer(bool viewer) { m_account.viewer = viewer; }
    bool getIsViewer() const { return m_account.viewer; }
    void setUserSrcCard(Cards cards) { m_cards = std::move(cards); }
    Cards getUserSrcCard() const { return m_cards; }
    /// The common cards and the flower cards among them.
    Cards getUserComCard() const;
    Cards getUserHuaCard() const;

    /// Only ever raises the level; setLevel() takes any.
    void SetLevel(int level);
    void setLevel(int level) { m_account.level = level; }
    int getLevel() const { return m_account.level; }
    void setLevelName(std::string title) { m_account.levelName = std::move(title); }
    std::string getLevelName() const { return m_account.levelName; }
    void setExp(int experience) { m_experience = experience; }
    int getExp() const { return m_experience; }

    void setWinTimes(int hands) { m_account.handsWon = hands; }
    int getWinTimes() const { return m_account.handsWon; }
    void setLostTimes(int hands) { m_account.handsLost = hands; }
    int getLostTime() const { return m_account.handsLost; }
    void setPingTimes(int hands) { m_account.handsDrawn = hands; }
    int getPingTimes() const { return m_account.handsDrawn; }
    void setUserScore(int score) { m_account.score = score; }
    int getUserScore() const { return m_account.score; }
    void setUserSumScore(int score) { m_account.totalScore = score; }
    int getUserSumScore() const { return m_account.totalScore; }
    void setIQ(int iq) { m_iq = iq; }
    int getIQ() const { return m_iq; }
    void setBestWin(int amount) { m_bestWin = amount; }
    int getBestWin() const { return m_bestWin; }
    void setBestBei(int multiple) { m_bestMultiple = multiple; }
    int getBestBei() const { return m_bestMultiple; }
    void setMasterRanking(int place) { m_masterRanking = place; }
    int getMasterRanking() const { return m_masterRanking; }

    void setAge(int age) { m_account.age = age; }
    int getAge() const { return m_account.age; }
    void setCountryID(int id) { m_account.countryId = id; }
    int getCountryID() const { return m_account.countryId; }
    void setOnlineSumTime(int time) { m_account.onlineTime = time; }
    int getOnlineSumTime() const { return m_account.onlineTime; }
    void setFacebook(std::string account) { m_account.facebook = std::move(account); }
    std::string getFacebook() const { return m_account.facebook; }
    void setLineAccount(std::string account) { m_account.line = std::move(account); }
    std::string getLineAccount() const { return m_account.line; }
    void setWechat(std::string account) { m_account.weChat = std::move(account); }
    std::string getWechat() const { return m_account.weChat; }
    void setMomo(std::string account) { m_account.momo = std::move(account); }
    std::string getMomo() const { return m_account.momo; }

private:
    /// What Clear() resets.
    struct Account {
        int id = 0;
        std::string nickName;
        int headerId = 0;
        bool needBind = false;
        std::int64_t money = 0;
        std::int64_t diamonds = 0;
        int coin = 0;
        int tableChips = 0;
        bool viewer = false;
        int level = 1;
        std::string levelName = "骑士";
        int handsWon = 0;
        int handsLost = 0;
        int handsDrawn = 0;
        int score = 0;
        int totalScore = 0;
        int age = 0;
        int countryId = 0;
        int onlineTime = 0;
        std::string facebook;
        std::string line;
        std::string weChat;
        std::string momo;
    };

    Account m_account;
    int m_seatId = 0;
    int m_playBackMoney = 0;
    int m_experience = 0;
    int m_agentId = 0;
    int m_iq = 0;
    int m_bestWin = 0;
    int m_bestMultiple = 0;
    int m_masterRanking = 0;
    Cards m_cards;
};

/// The own player. It is the same object from start-up to shutdown: logins overwrite its fields. Main thread only.
extern CUserData* g_MyUserData;

void InitMyUserData();
void ExitMyUserData();
