/*
 * Holds the popups' node names as shared constants, so that the code that sets a name and the code
 * that searches for it cannot drift apart in spelling.
 */
#pragma once

/// The node names under which others find a popup on the root scene. Each popup gives itself its name.
namespace popupName {

// Names are matched as text, so each value must differ from the others, or a search could find the
// wrong popup. A value need not resemble its constant, as kHeadChoice shows with "AlterScene", so
// search for both when tracing a popup.
inline constexpr const char* kChooseGame = "TexasChooseGame";
inline constexpr const char* kDiamondExchange = "DiamondDuiHuan";
inline constexpr const char* kFreeRewards = "GiftPopu";
inline constexpr const char* kHeadChoice = "AlterScene";
inline constexpr const char* kInProcessTip = "tipNameInprocess";
inline constexpr const char* kLoginRefusal = "LoginTipNet";
inline constexpr const char* kLoginReward = "LoginRewardBoard";
inline constexpr const char* kLuckyWheel = "LuckTurnBoard";
inline constexpr const char* kNewVersion = "UpdateVersion";
inline constexpr const char* kPurchaseRecords = "BuyRecord";
inline constexpr const char* kQuitDialog = "SubDialog";
inline constexpr const char* kRanking = "TexasRanking";
inline constexpr const char* kRegister = "RegisterScene";
inline constexpr const char* kShop = "TexasShop";
inline constexpr const char* kShowCards = "ShowCardView";
inline constexpr const char* kSlotMachine = "SlotMerchine";
inline constexpr const char* kTableCover = "ChangeTableViewPopu";
inline constexpr const char* kTopTip = "TopTipMsg";
inline constexpr const char* kTreasureBoard = "RoomTask";
inline constexpr const char* kUserInfo = "TexasUserInfo";
inline constexpr const char* kWebPay = "WebPayPopu";

} // namespace popupName
