#pragma once

namespace protocol {

/// The command field of every packet exchanged with the entry, hall and table servers. A request and its reply
/// mostly share one number. docs/protocol.md gives the body of each.
enum class Command : unsigned {
    // Either link
    Heartbeat = 0,
    HeartbeatReply = 1,

    // Entry server
    HallAddress = 1025,

    // Hall: login and account
    GuestLogin = 259,
    LoginResult = 272,
    AccountData = 274,
    Redirect = 275,
    FacebookLogin = 278,
    MustBindAccount = 288,
    ChangeUserInfo = 290,
    BindPhone = 291, ///< Its reply also answers RegisterPhone.
    PhoneLogin = 292,
    ResetPassword = 293,
    Kick = 295,
    SendCode = 296,
    RegisterPhone = 305,
    FeatureSwitches = 307,
    ClientVersion = 1572,
    UploadHead = 1584,
    RoomCards = 4101,

    // Hall: lobby
    TableAddress = 2048, ///< Its reply also answers QuickStartAddress.
    QuickStartAddress = 2049,
    Version = 2050,
    RoomList = 2051,
    OnlineCounts = 2052,
    Ranking = 2054,
    PersonalInfo = 2055,
    ServerAreas = 2056,
    SystemMessages = 2057,
    RoomFees = 2067,

    // Hall: shop and payments
    BindPayoutAccount = 1117,
    Recharge = 1119,
    PayoutAccount = 1121,
    ServerRecharge = 1128,
    PayOrder = 1129, ///< Answers WebPay.
    RechargePush = 1130,
    PayRecords = 1305,
    WebPay = 1312,
    PurchaseReport = 1313,
    PayServer = 1314,
    ExchangeDiamonds = 1315,
    Contacts = 1316,
    OldShopList = 2053,
    ShopCatalogue = 2066,

    // Hall: rewards and games of chance
    VersionRewardInfo = 1576,
    VersionReward = 1577,
    WheelInfo = 1585,
    WheelSpin = 1586,
    LoginRewardInfo = 2064,
    LoginReward = 2065,
    SlotHelp = 4102,
    SlotSpin = 4103,

    // Hall: pushes that mean nothing to this client
    Echo = 257,
    OldFeatureSwitches = 306,
    GoldFlowerConfig = 1106,
    SystemNotice = 1115,
    BankAccount = 1118,
    LandlordConfig = 1122,
    BaiRenConfig = 1125,

    // Table: entry and seating
    LatencyProbe = 7,
    TableLogin = 289,
    QuickStart = 4353,
    QuitRoom = 4354,
    RequestTableInfo = 4355,
    SitDown = 4356,
    StandUp = 4360,
    EnterRoom = 4365,
    PlayersPresent = 4366,
    TableLoginSuccess = 4367,
    TableBaseInfo = 4368,
    TableSnapshot = 4369,
    PlayerSatDown = 4370,
    SitDownRefused = 4371,
    SitDownAccepted = 4372,
    PlayerStoodUp = 4373,
    TableReloginSuccess = 4386,
    PlayerLoggedOut = 4398,
    EnterRoomRefused = 4409,
    EnterStakeRoom = 4410,
    OwnSeatRestored = 4414,
    ChangeTable = 4415,
    EnterRoomByNumber = 4416,

    // Table: the hand
    Act = 4357,
    HandStart = 4374,
    HoleCards = 4375,
    Flop = 4376,
    Turn = 4377,
    River = 4378,
    PlayerActed = 4379,
    NextToAct = 4380,
    RoundOver = 4382,
    PotResult = 4383,
    Showdown = 4384,
    HandOver = 4385,
    ShowCards = 4417,

    // Table: extras
    Chat = 4097,
    VoiceChunk = 4099,
    VoiceStatus = 4100,
    TipDealer = 4363,
    ChatHistory = 4389,
    DealerTipped = 4396,
    TableFees = 4397,
    Interaction = 4412,
    LevelUp = 4413,
    PlayerStatistics = 4418,
    TreasureBox = 4419,
    OpenTreasureBox = 4420,
};

} // namespace protocol
