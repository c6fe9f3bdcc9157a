#pragma once

/// The scene on screen.
enum class SceneType { None = -1, Login = 0, SumHall = 1, GameHall = 2, Room = 3, MatchHall = 5 };

/// Where the next scene switch leads. The numbering is its own.
enum class NextScene {
    None = 0,
    Room = 1,
    MatchHall = 2,
    GameHall = 3,
    SumHall = 4,
    /// The visitor's first-login board, which opens inside the login scene.
    VisitorBoard = 5,
    Login = 6,
};

/// How far the hall login has come.
enum class HallStatus { Connecting = 1, Connected = 2, Reconnect = 3, LoginSent = 4, LoggedIn = 5 };

/// How the player logs in. The numbers are stored in the settings file.
enum class LoginType { None = 0, Visitor = 1, Phone = 2, WeChat = 3, Facebook = 4 };

/// The places in the server's list of feature switches.
enum class Feature {
    PayChannels = 0,
    Hostess = 1,
    DiamondExchange = 2,
    DiamondExchangeChina = 3,
    MoreFriends = 4,
    SlotMachineChina = 6,
    /// Outside mainland China it shows the slot machine too.
    SiblingGame = 7,
};

/// Every scene holds its main layer as the child with this tag.
inline constexpr int kMainLayerTag = 10000;

/// The client's version number, which the server compares with the newest.
inline constexpr int kClientVersion = 6618;
/// The version as the player reads it.
inline constexpr const char* kClientVersionName = "V6.6.19";

/// How long most banners stay, in seconds.
inline constexpr float kTipSeconds = 2.5f;
