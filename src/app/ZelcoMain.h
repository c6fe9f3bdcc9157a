#pragma once

#include "app/GameCodes.h"
#include "app/HallData.h"
#include "app/Locale.h"
#include "app/PurchaseReport.h"
#include "app/ScreenLayouts.h"
#include "app/TableLook.h"
#include "protocol/PendingRequests.h"
#include "support/Clock.h"
#include "support/platform/PayRecords.h"
#include "table/scene/TableTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Sprite;
struct HttpResponse;
} // namespace engine

class CGameHallScene;
class CGameRoom;
class CLoginScene;
class CSumScene;
class MainLayer;

/// The application controller. It starts the game, pumps the network every frame, keeps the player logged in to the
/// hall and switches between the scenes. Its bases hold what the hall has sent, the look of the table and the layouts.
/// There is one, and it belongs to the main thread. Times are seconds since 1970.
class CZelcoMain : public HallData, public TableLook, public ScreenLayouts {
public:
    static CZelcoMain* instance() { return &sInstance; }

    // Start and end: ZelcoMainStartUp.cpp

    /// Connects to the entry server and starts the loader, which works in the background until isLoaded(). On a
    /// profile that cannot be written it only prepares what the first scene needs to say so.
    void ZelcoStartup();
    /// Whether the game can keep what it does. Otherwise it only tells the player why it cannot, and nothing else runs.
    static bool canKeepAnything();
    /// Starts decoding the pictures that the first scene shows, which needs no window: the start may call it while
    /// the window opens.
    static void DecodeLoadingPicturesAhead();
    /// Drops the links and forgets everything. The loader and the scenes must have ended.
    void ZelcoShutdown();
    /// Until then the frame tables, the table's and the lobby's layout and the table look are not ready.
    bool isLoaded() const { return m_loaded; }
    void OnlineUpdateCallBack();
    /// Lets the downloaded resources win over the bundled ones.
    static void InitGameTexasUpdatePath();

    // The hall login: ZelcoMainLogin.cpp

    /// One frame's work: the network, every packet that has arrived, and the watchdog.
    void LoopGameTimer();
    HallStatus GetHallLoginStatus() const { return m_hallStatus; }
    void SetHallLoginStatus(HallStatus status);
    /// The type to be saved when the login completes.
    void SetLastLoginType(LoginType type) { m_lastLoginType = type; }
    /// The type of the login sent last if it has had no answer yet, as when the link lost it; else None.
    LoginType unansweredLogin() const { return m_loginUnanswered ? m_lastLoginType : LoginType::None; }
    /// Makes sure that the next login is sent, since it is for another account than the last.
    void forgetLastLogin() { m_lastLoginType = LoginType::None; }
    /// Logs in with the stored credentials of that type, unless such a login is under way or done. While the link is
    /// still on its way to the hall, the login waits for it.
    void LoginGameByType(LoginType type);
    bool isLoginWaiting() const { return m_deferredLogin != LoginType::None; }
    /// Something has come on the hall link, or it has connected: however slowly it answers, it is not silent, and the
    /// watchdog gives up only on a link that has said nothing for its time.
    void hearHallLink();
    /// The hall link has ended, and the next try waits for the reconnect pause. A link that `failed` ended by itself
    /// before a login was taken on it; the player is told once such tries keep failing.
    void hallLinkEnded(bool failed);
    /// Shows the network tip on whatever screen is up, unless it has just been shown.
    void showNetworkTip();
    /// Asks the hall for the account data again, by the login in use, when a request that may have moved money got no
    /// answer: what they tell is true whether or not the server acted. Returns whether the login went.
    bool askAccountAgain();
    /// Whether the player has left the account logged in for the login choices and chosen no login since. Nothing logs
    /// in behind them: what a recovery would ask of that account waits for its next login.
    bool hasLeftAccount() const { return m_hasLeftAccount; }
    /// Whether what the hall link brings now is to an account that the player has left: he is at the login choices, or
    /// the login of his choice is out, and whatever comes before its account data is the last account's.
    bool answersLeftAccount() const { return m_hasLeftAccount || m_hallStatus == HallStatus::LoginSent; }
    void OnNetworkTypeChange();
    /// Takes the room number of an invitation link, unless the player is logged in or at a table already.
    void EnterFriendRoomFromMagicWindows(const std::string& link);
    void EnterFriendRoomFromMagicWindowsInt(int room);
    /// The phone number and password of a registration or reset that the server has yet to confirm. They are held in
    /// memory until storeChangedAccount() makes them the stored ones.
    void SetChangeAccount(std::string phone) { m_changeAccount = std::move(phone); }
    void SetChangePasswd(std::string password) { m_changePassword = std::move(password); }
    std::string GetChangePasswd() const { return m_changePassword; }
    void storeChangedAccount();
    /// Logs in with that phone number and password without storing them, for a registration or a new password whose
    /// answer was lost: only the hall's taking this login tells that it took the form, and a refused one leaves the
    /// stored pair as good as it was. The hall must be reached, for the login goes at once.
    void logInWithChangedAccount();
    /// The hall has answered the login written there (`protocol::Answered::reply`): whether it was the one with the
    /// changed account, which is over then. Logins that went before or after it, or on another link, have their own
    /// answers.
    bool answersChangedAccountLogin(const std::optional<protocol::Sent>& login);

    // Scenes: ZelcoMainScenes.cpp

    SceneType GetSceneType() const { return m_sceneType; }
    /// The main layer of the current scene. Those for one type of scene give null in every other.
    MainLayer* GetCurScene() const { return m_sceneLayer; }
    CLoginScene* GetLoginScene() const;
    CSumScene* GetSumHallScene() const;
    CGameHallScene* GetGameHallScene() const;
    CGameRoom* GetRoomScene() const;

    void StartScene();
    /// Each switches at once, and does nothing when that scene is the current one.
    void EnterLoadingScene();
    void EnterLoginScene();
    void EnterSumHallScene();
    void EnterGameHallScene();
    void EnterGameRoomScene();
    void EnterMatchHallScene();
    /// Lays the table over the main lobby, which waits underneath, and takes it away again.
    void PushGameRoomScene();
    void PopSumHallScene();

    /// The back key: the current scene decides what it means.
    void ExitGame(int code);
    void EnterBackground();
    void EnterForeground();

    // Preloading: ZelcoMainPreload.cpp

    /// Each shows the spinner, loads that scene's pictures and then switches.
    /// The player leaves the account that is logged in for the login choices.
    void LoadLoginScene()
    {
        m_hasLeftAccount = true;
        loadScene(NextScene::Login);
    }
    void LoadSumHallScene() { loadScene(NextScene::SumHall); }
    void LoadGameHallScene() { loadScene(NextScene::GameHall); }
    void LoadGameRoomScene() { loadScene(NextScene::Room); }

    /// Starts loading the pictures of m_nextScene. A scene that animates out passes false and calls
    /// PreLoadedAnimCallBack() at the end of its animation; whichever of the two finishes last makes the switch.
    void PreLoadSceneResource(bool exitAnimationDone);
    void PreLoadedAnimCallBack();
    void enterNextScene();
    void PlayLoadingAnim();
    void StopLoadingAnim();

    // The own photo: ZelcoMainAvatar.cpp

    /// Shows a new photo as the player's head at once and uploads it. The old head comes back if that fails.
    void changeOwnPhoto(const std::string& path);
    /// Uploads the player's local photo, or notes that this has to wait for the login and the upload address.
    void PushUserHeaderImg();
    void onPostCompleted(const engine::HttpResponse& response);

    // Small services: ZelcoMain.cpp

    /// A banner at the top of the screen, in place of the last one.
    void AddTopTipMsg(const std::string& text, float seconds = kTipSeconds);
    /// Panels in the middle of the screen: a plain one, one with a spinner, and one for a refused login.
    void AddTipMsg(const std::string& text, float seconds);
    void AddTipMsgInprocess(const std::string& text, float seconds);
    void AddNetConnectError(const std::string& text, float seconds);

    /// The name that the servers know the game by, and its title.
    static std::string GetGameName() { return "Velmora"; }
    static std::string GetAppName() { return GetGameName(); }
    static std::string GetDefaultFontName() { return "monospace"; }
    static std::string GetUUID();
    static std::string GetDeviceName();
    /// The localised name of a server area.
    static std::string GetTexasDiscu(int region);
    static HandState CoverServerState(PlayerAction action);
    /// Opens the game's page in the app store.
    static int HaoPing();
    /// Plays the logo's frames, which the caller has loaded, for ever.
    static void PlayQvTexasAnim(engine::Sprite* sprite);

    /// Kept for the host program; the game itself reads neither.
    void SetGameType(int type) { m_gameType = type; }
    int GetGameType() const { return m_gameType; }
    void SetSystemMesssage(std::string text) { m_systemMessage = std::move(text); }
    const std::string& GetSystemMessage() const { return m_systemMessage; }

    void InitPlatInfo();
    Language CoverLanguage();
    CountryArea CoverCountryCode();
    bool isFeatureOn(Feature feature) const { return m_kaiGuan[static_cast<std::size_t>(feature)] != 0; }
    /// Tells the current scene that the feature switches have changed.
    void UpdateKaiGuan();

    // What the client tells the servers about itself.
    int m_platCode = 0;
    int m_channelCode = 0;
    int m_subVersion = 0;
    std::string m_versionText;
    Language m_languageCode = Language::English;
    CountryArea m_countryCode = CountryArea::UnitedStates;

    std::array<int, 8> m_kaiGuan{};
    bool m_kaiGuanReceived = false;

    /// Whether the account data of the login in use has come. Until then the balances and the name are not the
    /// player's, and a screen that shows them shows that it waits.
    bool m_hasAccount = false;

    /// The account has logged in elsewhere. The network rests until the player logs in here again.
    bool m_kickedOut = false;
    /// The last sign of life of the hall link, or the start of the present try.
    std::int64_t m_watchdogResetTime = 0;
    std::int64_t m_lastConnectTime = 0;
    facebookLogin_t m_facebookLogin;

    /// What a new visitor chose before he had an account. It is sent as soon as he has one.
    struct Profile {
        std::string nickName;
        int sex = 0;
        int headerId = 0;
    };
    std::optional<Profile> m_firstProfile;

    NextScene m_nextScene = NextScene::None;
    /// The stake that the player chose in the game hall, and the table that a redirect or the ranking named.
    int m_chosenSmallBlind = 0;
    std::string m_roomAddress;
    int m_roomPort = 0;

    struct AvatarUpload {
        std::string url;
        bool inProgress = false;
        /// A photo waits for the next version reply, which brings the address.
        bool pending = false;
        /// The head from before the photo that the server has yet to accept.
        struct Head {
            int id = 0;
            std::string localPhoto;
        };
        std::optional<Head> replaced;
        /// A stored photo whose address the hall has yet to confirm. The link may have lost the news or its answer,
        /// so it is told again when the same player logs in anew.
        struct Untold {
            int userId = 0;
            std::string headUrl;
        };
        std::optional<Untold> untold;
    } m_avatarUpload;

    /// The shop writes it before it calls the store; the purchase report reads it.
    struct Purchase {
        int payType = 0;
        std::string productId;
        int itemType = 0;
    } m_purchase;
    std::string m_payServerAddress;
    /// Purchases in the store that wait for the hall's word that it credited them.
    PurchaseReports m_buyTasks;
    buySmsRequireInfo_t m_smsPayment{};
    payCardRequireInfo_t m_cardPayment{};

    std::int64_t m_lastDealerPropTime = 0;
    std::int64_t m_lastPlayerPropTime = 0;

private:
    struct Preload {
        /// Loads still under way, those of an abandoned preload among them.
        std::size_t waiting = 0;
        bool exitAnimationDone = false;
    };

    CZelcoMain() = default;

    void LoadPosMapAsync();
    /// The loader's work, on another thread. It touches no member.
    void LoadPosMap();
    void finishLoading();

    void undoPhotoChange();
    /// Drops an upload that has ended for an account that the player has left.
    void forgetPhotoChange();

    void LoginGameVisitor();
    void LoginGamePhone();
    void loginWithFacebook();
    void handArrivedPackets();
    void watchHallLink();
    void restartWatchdog();
    /// Sends the login of that type. Returns whether the type has one.
    bool sendLogin(LoginType type);

    bool switchScene(SceneType type, engine::Scene* (*createScene)());
    void adoptScene(SceneType type, engine::Scene& scene);
    void loadScene(NextScene scene);
    void PreLoadedCallBack();
    void requestTable();

    static CZelcoMain sInstance;

    bool m_loaded = false;
    int m_gameType = 0;
    std::string m_systemMessage;

    HallStatus m_hallStatus = HallStatus::Reconnect;
    LoginType m_lastLoginType = LoginType::None;
    bool m_loginUnanswered = false;
    /// When the hall login status became "login sent".
    support::Clock::Duration m_loginSentAt{};
    LoginType m_deferredLogin = LoginType::None;
    /// Tries to reach the hall that have failed since the last login.
    int m_failedHallTries = 0;
    std::int64_t m_outOfReachToldTime = 0;
    std::string m_changeAccount;
    std::string m_changePassword;
    /// Where the login with the changed account went, until its answer comes.
    std::optional<protocol::Sent> m_changedAccountLogin;
    /// While logInWithChangedAccount() sends its login, which takes the changed number and password.
    bool m_sendsChangedAccount = false;
    /// From the player's leaving for the login choices until he chooses a login or another scene comes.
    bool m_hasLeftAccount = false;
    /// A request of the account left lost its answer meanwhile, and its account data are to be asked for if the
    /// player comes back to that account without a login.
    bool m_isAccountAskHeld = false;

    SceneType m_sceneType = SceneType::None;
    MainLayer* m_sceneLayer = nullptr;
    engine::Scene* m_coveredLobby = nullptr;
    Preload m_preload;
    std::int64_t m_backgroundTime = 0;
};

/// Drops the textures that no node uses.
void ClearMemory();
/// Drops the textures and sounds that have gone unused since the call before. A scene that stays for long, as a table
/// does, calls it at a steady pace, so that what showed or sounded once does not stay for the rest of the session.
void ReleaseIdleMemory();

/// What the balances' place shows.
enum class BalancesShown {
    /// The server's figures.
    Told,
    /// Nothing: before the account data of the login in use, and after a spin of the slot machine that was let go,
    /// until the server's next figure.
    Unknown,
    /// A word that the purchase is being confirmed: the store has taken the money, and the purchase's report waits for
    /// its answer, or for the account data after its let-go. The chips or diamonds bought may not be in the figures.
    ConfirmingPurchase,
};
BalancesShown balancesShown();

/// Whether the balances are the server's, which every screen that shows money asks.
bool balancesTold();
