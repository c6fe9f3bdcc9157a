#pragma once

#include "app/HallData.h"
#include "protocol/Answers.h"
#include "protocol/PendingRequests.h"
#include "table/scene/TableTypes.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class icBnetPacket;
struct facebookLogin_t;
struct loginHall_t;

namespace protocol {
class Reader;
class Request;

/// What follows for the player when the server leaves a request unanswered, from the least to the weightiest.
enum class Unanswered { TryAgain, TableRefreshed, AccountChecked, BalanceChecked, PurchaseConfirmed };
} // namespace protocol

/// A phone account to register, or to bind to the account that is logged in.
struct mobileRegist_t {
    std::string phone;
    std::string code;
    std::string nickName;
    int headerId = 1;
    int sex = 0;
    std::string password;
    int accountKind = 1;
    std::string deviceId;
};

/// The server that the hall link is aimed at.
enum class NetType { EntryServer = 1, HallServer = 2 };

/// The protocol client. It keeps the hall link and the table link, turns each request of a screen into one packet, and
/// hands each received packet to the handler that updates the shared data and the screen. Nothing blocks for an answer:
/// a request that a control waits for stays in the session's book until it comes (`ask`), and one made while its link
/// is down is dropped. Only PushPacket() may be called off the main thread.
class CNetSystem {
public:
    static CNetSystem* instance() { return &sInstance; }
    CNetSystem(const CNetSystem&) = delete;
    CNetSystem& operator=(const CNetSystem&) = delete;

    /// Starts the network engine, which logs to standard output whatever the folder.
    void InitNet(const std::string& logDir);
    /// Drops both links, the waiting packets and the timers, without telling the controller.
    void ExitNet();

    // Each frame the main loop runs the network once, then handles every packet that has arrived.
    void ReceivePacket();
    std::unique_ptr<icBnetPacket> PopPacketQlib();
    std::unique_ptr<icBnetPacket> PopPacket(); ///< Null also while another thread is pushing.
    int ProcessPacket(icBnetPacket* packet);

    // The "Qlib" queue holds the packets of the two built-in links, the other those of an outside transport.
    void PushPacketQlib(icBnetPacket* packet);
    void PushPacket(icBnetPacket* packet);
    void ClearPacketQlib();
    void ClearPacket();

    // Links
    void ConnectToHall();
    void CloseHallConnection();
    void NetTypeChange_Hall();
    void ConnectTheRoom(const std::string& host, int port);
    void CloseRoomConnection();
    void ReconnectRoom();
    void ResumeRoomCon();
    void NetTypeChange_Room();
    NetType GetNetType() const { return m_session.netType; }
    int GetGameID() const { return m_session.gameId; }

    // What the links report
    void OnConnect();
    void OnConnect_Room();
    void OnDisconnect(int reason);
    void OnDisconnect_Room(int reason);
    void UpdateStatus(bool status) { m_transportStatus = status; }

    // Login and account
    void RequireHallAddress();
    void RequireNewestKaiGuan();
    void LoginHallServer_Vistor(const loginHall_t& login);
    void LoginHallServer_FB(const facebookLogin_t& login);
    /// Returns where the login went, which its answer tells (`protocol::Answered::reply`).
    std::optional<protocol::Sent> LoginHallServer_Phone(const std::string& account, const std::string& password);
    /// Where the last hall login went.
    std::optional<protocol::Sent> lastLogin() const { return m_session.lastLogin; }
    void RequireChangeUserInfo(int sex, int avatar, const std::string& nickname);
    bool RequireSendCode(const std::string& phone);
    bool RequireRegistAccount(const mobileRegist_t& account);
    bool RequireBindAccount(const mobileRegist_t& account);
    bool RequireMobileForgetPassword(const std::string& phone, const std::string& code, const std::string& newPassword);
    /// The seconds that the last answer to a request for a code gave before another may be asked for, or -1 when it
    /// sent no code. A form reads it when it hears `News::SmsCode`.
    int codeWaitSeconds() const { return m_session.codeWaitSeconds; }
    void RequestUploadUserHeader(int kind, const std::string& url);
    /// Sends the login in use again on the link that it holds, for the account data that tell the server's balances.
    void askAccountAgain();
    /// Another account logs in: what the hall told of the last one is forgotten, and every screen that shows it waits
    /// for the new one's. The same account again, after a cut, keeps it.
    void forgetAccount();
    /// The number at an index of a split switch list, or 0 beyond its end.
    static int GetIsOpen(int index, const std::vector<std::string>& items);

    // Lobby
    void RequestVersionTexas(int channel, int language);
    void RequireUpLoadClientVersion();
    void RequireOnlineNums();       ///< At most once in 160 s.
    void RequestTexasRichRanking(); ///< At most once in 120 s.
    void RequireTexasPersionalInfo();
    void RequireTexasCircleArea(int area);
    void RequireTexasSystemMsg(int language);
    bool RequireTexasAddress(int smallBlind, int option, int roomType);
    bool RequireTexasQuickStartAddress(int option, int roomType);

    // Shop and payments
    void RequireShopContent(int channel, int area, int language);
    /// At most once in 60 s. Before the hall has taken the login, it goes once the login is taken.
    bool RequirePayRecord();
    /// Orders a purchase on the web, by SMS or by card.
    bool RequireWebPayURL(const std::string& payInfo);
    /// Reports a store purchase of that many chips or diamonds (0: not known), until the hall answers. While the player
    /// is not logged in, the report waits for the next login of his account. With the store's product, the store is
    /// told that the purchase is finished once the report is kept (`PurchaseReports`).
    void RequirePostPayInfo(const std::string& payInfo, std::int64_t amount = 0, const std::string& storeProduct = {});
    void RechangeFromServer(int payType, const std::string& productId);
    bool RequireBindAliAccount(const std::string& account, const std::string& name);
    bool RequireDuiHuanDiamond(int amount);

    // Rewards, lucky wheel and slot machine
    bool RequestVersionReward();
    /// The daily reward's popup and the list of free rewards claim it alike, and share the one request.
    bool RequestLoginReward();
    bool RequireLuckTurn();
    void RequireSlotHelpInfo(); ///< Until it has come.
    bool RequireSlotSpin(int bet);

    // Table: entry and seating
    void LoginGameServer(int gameId);
    void UserQuickStart(int playerCount, int regionId, unsigned char speed, int roomType);
    void UserEnterLimitRoom(int smallBlind, int playerCount, int regionId, unsigned char speed, int roomType);
    void RequireEnterRoomNo(int roomNo, int userId);
    bool RequestChangeTable(int playerCount, int regionId, unsigned char speed);
    void HandleUserRequireTableInfo();
    /// Asks for a free seat, or for more chips in the own one.
    bool UserRequireSitDown(unsigned char seat, int buyIn);
    void UserRequireStandUp();
    void UserQuitRoom();

    // Table: the hand
    /// The amount is what a call adds, or a raise's whole bet of the round. The seat is not sent: the server knows it.
    bool HandleUserRequireChipIn(unsigned char seat, PlayerAction action, int amount);
    bool RequireShowUserCard(int card1, int card2); ///< 0 keeps a card hidden.

    // Table: extras
    void ReuqireUserChat(const std::string& text, int phrase); ///< The phrase number is -1 for a typed line.
    void UserVoiceChatStatus(unsigned char state);
    bool RequestPropByMoney(int amount); ///< Tips the dealer.
    void RequestHeguanInteractive(int id, unsigned char targetSeat);
    void RequireBaoXiangInfo();
    bool RequireBaoXiangReward();
    void SendPacketRoom(icBnetPacket* packet);
    /// Hands a received voice chunk to the voice manager. No server command is agreed for it, so none leads here.
    void ProcessVoiceChat(icBnetPacket* packet);

    // Table: the latency probe, which drives the signal bars and notices a dead link
    void StartTestNetSpeed();
    void StopTestNetSpeed();
    /// Something has come on the table link, or it has connected: however late its answers are, it is alive.
    void hearTableLink();

    // Requests that wait for their answers. Each function above that sends one returns whether it went.
    /// Whether the request has gone and is still unanswered: a screen opened meanwhile shows it waiting.
    bool isAsked(protocol::Command request) const { return m_session.pending.isOut(request); }
    /// Lets go of the requests that have waited for the deadline on a link that holds, as a change of link would, and
    /// tells the player once. Where one may have moved money, asks for what tells the money again. Once a frame.
    void letGoOverdueRequests();
    /// The payout account of the binding that is out, which a screen shows waiting; none while none is out.
    std::optional<HallData::PayoutAccount> payoutAccountAsked() const;

private:
    using PacketQueue = std::deque<std::unique_ptr<icBnetPacket>>;
    using Reader = protocol::Reader;

    /// When the player was last told that the server had not answered, and how weighty that news was.
    struct UnansweredTold {
        std::int64_t at = 0;
        std::optional<protocol::Unanswered> news;
    };

    /// What the client remembers from InitNet() to ExitNet().
    struct Session {
        NetType netType = NetType::EntryServer;
        int gameId = 0;
        std::string loginToken;
        std::int64_t lastOnlineCountTime = 0;
        /// When each question with a pause between answers last went. One whose answer is lost may go again at once
        /// (`protocol::Recovery::AskAgain`).
        std::map<protocol::Command, std::int64_t> askedAt;
        /// The purchase records were asked for before the login, and are asked for once it is taken.
        bool isPayRecordWaiting = false;
        std::chrono::microseconds probeSentAt{};
        /// When the oldest probe that has had no answer went.
        std::optional<std::chrono::microseconds> probeUnansweredSince;
        std::chrono::microseconds tableHeardAt{};
        bool showsUploadTip = true;
        bool showsProfileTip = true;
        bool hasSlotHelp = false;
        /// From the account data to the next message, which is the must-bind message if the account needs a phone.
        bool isBindingUntold = false;
        /// A binding whose answer the link lost waits for the next login's account data to tell whether it was done.
        bool isBindingUnconfirmed = false;
        /// The requests out that have not been written to their link, such as a new password asked for while the hall
        /// was away: they reached no server, and their lost answers change nothing.
        std::set<protocol::Command> unwritten;
        /// The login that asks for the account data again is out: what it brings is the same account's, and offers
        /// nothing that the player has closed. Its account data answer it.
        bool isAccountAskedAgain = false;
        /// The last account data answered that login, and the daily offer that follows them is its own.
        bool isAccountToldAgain = false;
        /// The table link has connected, and its login waits for a token that the table will take: the table checks
        /// the token of the hall's last login, so while a hall login is out it goes with the one that its account data
        /// bring, and after a refusal with the one of the next login.
        bool isTableLoginWaiting = false;
        /// The token that went with the last table login.
        std::string tableLoginToken;
        /// The token that the table refused last, which no table login takes again: every hall login hands out a new
        /// one. Empty while the table has refused none.
        std::string refusedTableToken;
        /// From the way to a table until the table takes its login: the table link's connections are watched.
        bool watchesTableLogin = false;
        /// Where the last hall login went: the one that the hall leaves unanswered, when it leaves one.
        std::optional<protocol::Sent> lastLogin;
        int codeWaitSeconds = -1;
        /// The payout account of the last binding that went, which only its answer makes the player's. No second
        /// binding goes while it is out, so the answer is always to this one.
        HallData::PayoutAccount payoutAccountAsked;
        protocol::PendingRequests pending;
        UnansweredTold unansweredTold;
    };

    /// Who must have answered before a hall request is taken: the hall ignores most requests before the login. `None`
    /// takes it whatever the hall is doing; one that the link cannot carry is let go with the link, or at the deadline.
    enum class Gate { None, Link, Login };
    /// How the answer to a request was lost.
    enum class Loss { LinkChanged, Deadline };

    // Every request is sent through it, and so one that answers are written in reply to is noted as it goes.
    friend class protocol::Request;

    CNetSystem();
    ~CNetSystem();

    // NetSystemPending.cpp
    /// Whether the request may go now, which it then counts as out. A hall request that the hall would ignore now is
    /// refused, and the player told that there is no connection; one refused because it is out already says nothing.
    [[nodiscard]] bool ask(protocol::AskedRequest request, Gate gate = Gate::Login);
    /// The same for a request that the game sends by itself on the table link's way to the table, which goes again as
    /// soon as the one before is not out.
    [[nodiscard]] bool askStep(protocol::AskedRequest request);
    /// A request has been written to the link: one that answers are written in reply to is noted
    /// (`protocol::kReplies`), and where it went is returned.
    std::optional<protocol::Sent> noteSent(protocol::Command request, protocol::Link link);
    /// Settles what a received packet answers. Runs before its handler, which may send the same request again. An
    /// answer that comes after its request was let go settles nothing, and its row's late rule says whether and how
    /// its handler shows what it tells: none, when the packet is not to be handled.
    std::optional<protocol::Answered> settleAnswer(const icBnetPacket& packet);
    /// A link connected or dropped: whatever was out on it gets no answer.
    void onLinkChange(protocol::Link link);
    /// Brings back the server's figure for requests whose answers are lost, each as its row in
    /// `protocol::kWaitingRequests` says, and tells the screens that they are let go.
    void answersLost(const std::vector<protocol::Command>& requests, Loss loss);
    /// Tells the player that the server has not answered, and what follows.
    void tellUnanswered(protocol::Unanswered unanswered);

    void RequireNetSpeed();
    void onHeartBeatTimeout();
    void watchTableSilence();
    void requestLobbyData();
    void sendFirstProfile();

    // NetSystemLogin.cpp
    /// A login of the hall is out, whose account data bring a new token.
    bool isHallLoginOut() const;
    /// The table login that waited for a token, if any, goes with the newest one, unless a hall login is out or the
    /// table has refused that token.
    void sendWaitingTableLogin();
    void ProcessHallIPAddress(Reader& in);
    void ProcessNewKaiGuan(Reader& in);
    void ProcessLoginPlat(Reader& in, const protocol::Answered& answered);
    void ProcessAccountData(Reader& in);
    void ProcessKickLogout(Reader& in);

    // NetSystemAccount.cpp
    void ProcessIsBindAccount(Reader& in);
    /// The account data and the must-bind message that follows them, if any, have told whether the account needs a
    /// phone.
    void OnBindingTold();
    /// Logs in with the form's number and password as soon as the hall link is back, as the good answer would have
    /// led to: the login tells whether the server took the form. A new account, or one with a new password, is
    /// logged in by the server, on a link that may be gone. The form's number and password are stored only once the
    /// hall takes that login.
    void logInWithFormOnceLinked();
    /// The hall has answered the login with a new password whose reset went unanswered.
    void takeChangedAccountLogin(bool isAccepted);
    void ProcessUserInfoChange(Reader& in);
    void ProcessSendCode(Reader& in);
    void ProcessMobileRegist(Reader& in);
    void ProcessForgetMobileNo(Reader& in);
    void ProcessUploadUserHeader(Reader& in);
    void ProcessReceiveUpdateFangKa(Reader& in);

    // NetSystemLobby.cpp
    void ProcessTexasVersion(Reader& in);
    void ProcessTexasRoomConfig(Reader& in);
    void ProcessRoomTaxInfo(Reader& in);
    void ProcessOnlineNums(Reader& in);
    void ProcessTexasRichRanking(Reader& in);
    void ProcessTexasPersionalInfo(Reader& in);
    void ProcessTexasCircleArea(Reader& in);
    void ProcessTexasSystemMsg(Reader& in);

    // NetSystemShop.cpp
    /// The account data have come, with that gain, as a login's or not: the reports of that account that wait go, and
    /// what waited for the login.
    void postWaitingReports(std::int64_t gain, bool isLogin);
    /// Sends the next purchase report of the account logged in, if one waits and none is out.
    void postNextReport();
    void ProcessNewTexasStoreInfo(Reader& in);
    void ProcessTexasStoreInfo(Reader& in);
    void ProcessLoginJsonData(Reader& in);
    void ProcessServerPay(Reader& in);
    void ProcessRechangeCoin(Reader& in, const protocol::Answered& answered);
    void ProcessPayRerecord(Reader& in);
    void ProcessAliBabaBind(Reader& in);
    void ProcessBindAliAccount(Reader& in);
    void ProcessDuiHuanCache(Reader& in, const protocol::Answered& answered);
    void ProcessOtherContected(Reader& in);

    // NetSystemRewards.cpp
    void ProcessGetVersionRewardInfo(Reader& in);
    void ProcessGetVersionReward(Reader& in);
    void ProcessTexasLoginRewardInfo(Reader& in);
    void ProcessGetLoginReward(Reader& in);
    void ProcessLuckTurnInfo(Reader& in);
    void ProcessLuckTurnRequest(Reader& in, const protocol::Answered& answered);
    void ProcessSlotHelpInfo(Reader& in);
    void ProcessSlotResult(Reader& in);

    // NetSystemEntry.cpp
    void ProcessTexasAddress(Reader& in);
    void ProcessRedirectAddress(Reader& in);
    void ProcessTexasEnterRoom(Reader& in);
    void ProcessEnterRoomError(Reader& in);
    /// Leaves the table's scene for the game hall, as a refused entry does.
    void leaveTableEntry();
    /// Starts the deadline of the way to a table at the table link's first connection, unless it runs: reconnecting,
    /// and waiting for a token that the table will take, do not put it off.
    void watchTableLogin();
    /// The table has taken the login, or told its settings, or its link is closed.
    void stopWatchingTableLogin();
    void ProcessTokenLoginSuccess(Reader& in);
    void ProcessLoginSuccess(Reader& in);
    void ProcessReLoginSuccess(Reader& in);

    // NetSystemSeating.cpp
    void ProcessTexasTableBaseInfo(Reader& in);
    void ProcessTableDetailInfo(Reader& in);
    void ProcessBoradcastUserSitDown(Reader& in);
    void ProcessUserSitError(Reader& in);
    void ProcessUserSitSuccess(Reader& in);
    void ProcessUserStandUp(Reader& in);
    void ProcessUserLogOut(Reader& in);
    void ProcessTexasReconnect(Reader& in);

    // NetSystemHand.cpp
    void ProcessBroadcastGameStart(Reader& in);
    void ProcessUserBackCard(Reader& in);
    void ProcessTableDealFlop(Reader& in);
    void ProcessTableDealTurn(Reader& in);
    void ProcessTableDealRiver(Reader& in);
    void ProcessUserSelfChipIn(Reader& in);
    void ProcessUserChipIn(Reader& in);
    void ProcessFinalRound(Reader& in);
    void ProcessGameResult(Reader& in);
    void ProcessUserShowCard(Reader& in);
    void ProcessTexasGameOver(Reader& in);
    void ProcessUserManualShowCard(Reader& in);

    // NetSystemExtras.cpp
    void ProcessUserRoomChat(Reader& in);
    void ProcessUserSmallFee(Reader& in);
    void ProcessUserReceiveFee(Reader& in);
    void ProcessHeGuanFace(Reader& in);
    void ProcessUserUplevel(Reader& in);
    void ProcessUserGameInfo(Reader& in);
    void ProcessBaoXiangInfo(Reader& in);

    // NetSystemProbe.cpp
    void ProcessNetSpeed(Reader& in);

    // Messages that servers send and this client has no use for
    void ProcessEcho(Reader&) {}
    void ProcessTexasKaiGuan(Reader&) {}
    void ProcessGoldFlowerConfig(Reader&) {}
    void ProcessSysmessage(Reader&) {}
    void ProcessBankAccount(Reader&) {}
    void ProcessLandlordConfig(Reader&) {}
    void ProcessBaiRenConfig(Reader&) {}
    void ProcessUserLogin(Reader&) {}
    void ProcessChatHistory(Reader&) {}

    static CNetSystem sInstance;

    PacketQueue m_connectorQueue;
    PacketQueue m_transportQueue;
    std::mutex m_transportLock;
    std::atomic<bool> m_transportStatus = false;
    Session m_session;
};
