#pragma once

#include "ui/layout/LayoutMaps.h"

#include <map>
#include <string>

/// The screens whose layout the controller keeps in a map of its own, each as (loader, accessor, file). The accessor
/// gives an empty map until the loader has run, and the loader reads its file once.
// clang-format off
#define VELMORA_SCREEN_LAYOUTS(X) \
    X(LoadLoginSceneJsonPos,    GetLoginSceneJsonValue,     "LoginScene.json") \
    X(LoadGameHallJsonPos,      GetGameHallJsonValue,       "GameHallScene.json") \
    X(LoadAlterSceneJsonPos,    GetAlterSceneJsonValue,     "AlterScene.json") \
    X(LoadBindAgenSceneJsonPos, GetBindAgenJsonValue,       "BingAgenScene.json") \
    X(LoadBrokenUpSceneJsonPos, GetBrokenUpJsonValue,       "BrokeUpScene.json") \
    X(LoadCreateRoomJsonPos,    GetCreateRoomJsonMap,       "CreateRoomScene.json") \
    X(LoadEveryGameJsonPos,     GetEveryGameSceneJsonValue, "EveryGameCount.json") \
    X(LoadFamilyHallJsonPos,    GetFamilyHallJsonMap,       "FamilyHall.json") \
    X(LoadForgetSceneJsonPos,   GetForgetSceneJsonValue,    "ForgetPassWord.json") \
    X(LoadFriendJsonPos,        GetFriendJsonValue,         "FriendList.json") \
    X(LoadGameOverJsonPos,      GetGameOverSceneJsonValue,  "GameOver.json") \
    X(LoadJoinRoomJsonPos,      GetJoinRoomJsonValue,       "JoinRoomScene.json") \
    X(LoadMahjongAreaJsonPos,   GetMahjongAreaJsonValue,    "AreaScene.json") \
    X(LoadPhoneLoginJsonPos,    GetPhoneLoginJsonValue,     "PhoneLogin.json") \
    X(LoadRecordReplayJsonPos,  GetRecordReplayJsonValue,   "RecordReplay.json") \
    X(LoadRecordSceneJsonPos,   GetRecordSceneJsonValue,    "RecordScene.json") \
    X(LoadRegisterSceneJsonPos, GetRegisterSceneJsonValue,  "RegisterScene.json") \
    X(LoadRoomChatJsonPos,      GetRoomChatJsonValue,       "RoomChat.json") \
    X(LoadRoomFanJsonPos,       GetRoomFanJsonValue,        "RoomFan.json") \
    X(LoadRoomMoMaJsonPos,      GetRoomMoMaJsonValue,       "RoomMoMa.json") \
    X(LoadRoomSettingJsonPos,   GetSettingJsonValue,        "RoomSetting.json") \
    X(LoadRoomUpLevelJsonPos,   GetRoomUpLevelJsonValue,    "RoomUpLevel.json") \
    X(LoadShopSceneJsonPos,     GetShopSceneJsonValue,      "ShopScene.json") \
    X(LoadSumHallHelpJsonPos,   GetSumHallHelpJsonValue,    "SumHallHelp.json") \
    X(LoadSumHallSettingJsonPos, GetSumHallSettingJsonValue, "SumHallSetting.json") \
    X(LoadTipRemindJsonPos,     GetTipRemindJsonMap,        "TipRemind.json") \
    X(LoadUserInfoJsonPos,      GetUserInfoJsonValue,       "UserInfoScene.json")
// clang-format on

/// The side of the controller where the screens ask for their layouts. Most come from the shared registry, by file
/// name; those in the list above are kept apart from it.
class ScreenLayouts {
public:
    static constexpr const char* kFolder = "res_texas/Assert/ZConfig/SD1B1D7/";

    /// Reads a layout into the shared registry, unless it is there.
    void LoadPosMapFile(const std::string& file);
    /// The layout from the shared registry; empty when it was never loaded.
    const JsonValueMap& GetJsonValueByName(const std::string& file) const;

    /// The table's and the lobby's layout, which the start-up loader reads.
    void LoadJsonPos();
    void LoadSumHallJsonPos();
    const JsonValueMap& GetRoomJsonValueMap() const;
    const JsonValueMap& GetSumHallJsonValue() const;

#define VELMORA_DECLARE_LAYOUT(loader, accessor, file)                                                                 \
    void loader()                                                                                                      \
    {                                                                                                                  \
        loadOwnLayout(file);                                                                                           \
    }                                                                                                                  \
    const JsonValueMap& accessor() const                                                                               \
    {                                                                                                                  \
        return ownLayout(file);                                                                                        \
    }
    VELMORA_SCREEN_LAYOUTS(VELMORA_DECLARE_LAYOUT)
#undef VELMORA_DECLARE_LAYOUT

private:
    void loadOwnLayout(const char* file);
    const JsonValueMap& ownLayout(const char* file) const;

    std::map<std::string, JsonValueMap> m_ownLayouts;
};
