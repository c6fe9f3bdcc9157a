#pragma once

/// The keys of the settings store. All hold integers, unless a comment says otherwise; a switch is 1 or 0.
namespace setting {

inline constexpr const char* kMusicOn = "KeyBgVolume";
inline constexpr const char* kEffectsOn = "KeyEffectVolume";
/// A bool.
inline constexpr const char* kMuteVoice = "IsPingBiYuYin";

/// 1 until the first visitor login has completed.
inline constexpr const char* kIsFirstLogin = "IsFirstLogin";
/// The LoginType of the last completed login.
inline constexpr const char* kLoginType = "CurLoginType";
inline constexpr const char* kRememberPassword = "RememberPasswd";
/// Texts. The store encrypts the password.
inline constexpr const char* kAccountName = "AccountName";
inline constexpr const char* kPassword = "Passwd";

/// Texts.
inline constexpr const char* kFacebookUid = "FacebookUID";
inline constexpr const char* kFacebookName = "FacebookName";
inline constexpr const char* kFacebookGender = "FacebookGender";
inline constexpr const char* kFacebookIconUrl = "FacebookIconURL";
/// When the social login was authorised, in seconds since 1970.
inline constexpr const char* kFacebookTokenTime = "FacebookTokenTime";

inline constexpr const char* kRoomPeopleCount = "Conf_Room_People_Count";
inline constexpr const char* kRoomSpeed = "Conf_Room_Speed";
/// Enter a room with the saved options, without asking.
inline constexpr const char* kRoomUseDefault = "Conf_Room_Default";
inline constexpr const char* kBuyInMin = "Conf_Room_BuyIn_Min_Default";
inline constexpr const char* kBuyInMax = "Conf_Room_BuyIn_Max_Default";
/// The chosen server area; 0 is none.
inline constexpr const char* kServerArea = "Texas_Discuit_Id";
inline constexpr const char* kBestRank = "MyRankBest";
/// The best rank of a player who has never been in the ranking.
inline constexpr int kNeverRanked = 101;
inline constexpr const char* kSlotBet = "SLOT_DEFAULT_BET";

inline constexpr const char* kTailorMyView = "key_PersionalTailor_myview";
inline constexpr const char* kTailorPoker = "Key_PersionalTailor_poker";
inline constexpr const char* kTailorTable = "Key_PersionalTailor_table";
inline constexpr const char* kTailorBackGround = "Key_PersionalTailor_backGround";
inline constexpr const char* kTailorView3d = "Key_PersionalTailor_view3d";

/// The last purge of the downloaded pictures and the last start of the game, in seconds since 1970.
inline constexpr const char* kImageCachePurgeTime = "OnlineImageDeleteTime";
inline constexpr const char* kLastStartTime = "UserLastLoginTime";

/// Part of the file's format; nothing reads them.
inline constexpr const char* kTableColor = "TableColor";
inline constexpr const char* kAreaLanguage = "GameAreaLanguage";

} // namespace setting
