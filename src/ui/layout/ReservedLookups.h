/*
 * Offers a call by node name for further layouts of the controller, with one block of constants
 * for each getter of ScreenLayouts. A constant stores the getter and a builder; calling it fetches
 * the layout, finds the node and passes its description on with the remaining arguments. Until the
 * layout is loaded, a call also reports the node as missing, and callers have to check the result
 * before they use it. The names share the global namespace with those of NamedLookups.h, so a new
 * one must not occur in either file.
 */
#pragma once

#include "ui/layout/Lookup.h"

// Lookups, as in NamedLookups.h, for the layouts that the controller can hold but that this game never loads. Each
// gives null until its layout's loader has run.

inline constexpr lookup::OnScreen AddNodeSetting{&ScreenLayouts::GetSettingJsonValue, AddNodeByJson};
// A node tagged "scale9BG" comes back as a background that fills the visible screen, not as a
// sprite at the node's position.
inline constexpr lookup::OnScreen AddSpriteSetting{&ScreenLayouts::GetSettingJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonSetting{&ScreenLayouts::GetSettingJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelSetting{&ScreenLayouts::GetSettingJsonValue, AddLableByJson};
// This one and the slider below have "Room" in their names but search the same layout as
// AddNodeSetting. AddSliderRoom in NamedLookups.h searches the table's layout instead, so
// exchanging the two slider names sends the search to another map.
inline constexpr lookup::OnScreen AddCheckBoxRoomSet{&ScreenLayouts::GetSettingJsonValue, AddCheckBoxByJson};
inline constexpr lookup::OnScreen AddSliderRoomSetting{&ScreenLayouts::GetSettingJsonValue, AddSliderByJson};

// The help layout is a map of its own. A node that AddNodeSumHall finds is not found here unless
// this layout has the name too.
inline constexpr lookup::OnScreen AddNodeSumHallHelp{&ScreenLayouts::GetSumHallHelpJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteSumHallHelp{&ScreenLayouts::GetSumHallHelpJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonSumHallHelp{&ScreenLayouts::GetSumHallHelpJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelSumHallHelp{&ScreenLayouts::GetSumHallHelpJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewSumHallHelp{&ScreenLayouts::GetSumHallHelpJsonValue,
                                                           AddScorllViewByJson};

// Separate from the layout behind AddNodeSetting. A name that occurs in both has two independent
// descriptions, so a change made in one layout does not show in the other.
inline constexpr lookup::OnScreen AddNodeSumHallSetting{&ScreenLayouts::GetSumHallSettingJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteSumHallSetting{&ScreenLayouts::GetSumHallSettingJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonSumHallSetting{&ScreenLayouts::GetSumHallSettingJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelSumHallSetting{&ScreenLayouts::GetSumHallSettingJsonValue, AddLableByJson};
// Takes AddRadioButtonByJson, whereas AddRadioCreateRoom and AddRadioCom share
// AddRadioButtonCreateRoomByJson.
inline constexpr lookup::OnScreen AddRadioSumHallSetting{&ScreenLayouts::GetSumHallSettingJsonValue,
                                                         AddRadioButtonByJson};
// The same check box builder as AddCheckBoxRoomSet; AddCheckBoxCreateRoom has a different one.
inline constexpr lookup::OnScreen AddCheckBoxSumHallSet{&ScreenLayouts::GetSumHallSettingJsonValue, AddCheckBoxByJson};
inline constexpr lookup::OnScreen AddSliderSumHallSetting{&ScreenLayouts::GetSumHallSettingJsonValue, AddSliderByJson};

// These search another map than AddNodeLoginScene and its companions, so a node of the login scene
// has to be looked up there.
inline constexpr lookup::OnScreen AddNodePhoneLogin{&ScreenLayouts::GetPhoneLoginJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpritePhoneLogin{&ScreenLayouts::GetPhoneLoginJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonPhoneLogin{&ScreenLayouts::GetPhoneLoginJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelPhoneLogin{&ScreenLayouts::GetPhoneLoginJsonValue, AddLableByJson};
// Unlike the sprite lookup, this one pays no attention to the tag "scale9BG" and gives an
// ImageView placed by its description.
inline constexpr lookup::OnScreen AddImageViewPhoneLogin{&ScreenLayouts::GetPhoneLoginJsonValue, AddImageView};
// The name mentions no screen, but the search covers the phone login layout only. Other layouts
// have edit box lookups of their own, such as AddRegisterEditBox. The background picture comes
// from accountEditBox, so a call takes just the name and the parent.
inline constexpr lookup::OnScreen AddEditBox{&ScreenLayouts::GetPhoneLoginJsonValue, lookup::accountEditBox};

// The name is searched for exactly as given: AddNodeJoinRoom("KeyNode", parent) looks for
// "KeyNode", and no index is added.
inline constexpr lookup::OnScreen AddNodeJoinRoom{&ScreenLayouts::GetJoinRoomJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteJoinRoom{&ScreenLayouts::GetJoinRoomJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonJoinRoom{&ScreenLayouts::GetJoinRoomJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelJoinRoom{&ScreenLayouts::GetJoinRoomJsonValue, AddLableByJson};

// The same six builders as in the phone login block, on a different map.
inline constexpr lookup::OnScreen AddNodeRegisterScene{&ScreenLayouts::GetRegisterSceneJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteRegisterScene{&ScreenLayouts::GetRegisterSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonRegisterScene{&ScreenLayouts::GetRegisterSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelRegisterScene{&ScreenLayouts::GetRegisterSceneJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddImageViewRegisterScene{&ScreenLayouts::GetRegisterSceneJsonValue, AddImageView};
// Differs from AddEditBox only in the layout it searches; the background picture is the same.
inline constexpr lookup::OnScreen AddRegisterEditBox{&ScreenLayouts::GetRegisterSceneJsonValue, lookup::accountEditBox};

// This block and the next pair the same four builders with different getters. AddNodeGameOver and
// AddNodeEveryGame even have the same type, so the compiler cannot notice when one is used for the
// other; the mistake shows as a missing node.
inline constexpr lookup::OnScreen AddNodeGameOver{&ScreenLayouts::GetGameOverSceneJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteGameOver{&ScreenLayouts::GetGameOverSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonGameOver{&ScreenLayouts::GetGameOverSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelGameOver{&ScreenLayouts::GetGameOverSceneJsonValue, AddLableByJson};

inline constexpr lookup::OnScreen AddNodeEveryGame{&ScreenLayouts::GetEveryGameSceneJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteEveryGame{&ScreenLayouts::GetEveryGameSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonEveryGame{&ScreenLayouts::GetEveryGameSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelEveryGame{&ScreenLayouts::GetEveryGameSceneJsonValue, AddLableByJson};

// The type of a lookup names the widget and the parameters but not the screen. Code that serves
// several screens can therefore take one as an argument, for instance either AddLabelFriend or
// AddLabelEveryGame.
inline constexpr lookup::OnScreen AddNodeFriend{&ScreenLayouts::GetFriendJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteFriend{&ScreenLayouts::GetFriendJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonFriend{&ScreenLayouts::GetFriendJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelFriend{&ScreenLayouts::GetFriendJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewFriend{&ScreenLayouts::GetFriendJsonValue, AddScorllViewByJson};

// This getter's name ends in JsonMap where many others end in JsonValue. Both kinds have the
// signature of lookup::Screen and work alike.
inline constexpr lookup::OnScreen AddNodeCreateRoom{&ScreenLayouts::GetCreateRoomJsonMap, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteCreateRoom{&ScreenLayouts::GetCreateRoomJsonMap, AddSpriteByJson};
inline constexpr lookup::OnScreen AddSpriteFamilyHall{&ScreenLayouts::GetCreateRoomJsonMap, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonCreateRoom{&ScreenLayouts::GetCreateRoomJsonMap, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelCreateRoom{&ScreenLayouts::GetCreateRoomJsonMap, AddLableByJson};
// The same builder as AddRadioCom, which differs in taking a file name ahead of the node name.
inline constexpr lookup::OnScreen AddRadioCreateRoom{&ScreenLayouts::GetCreateRoomJsonMap,
                                                     AddRadioButtonCreateRoomByJson};
// This builder is used by no other lookup here, so a change to it leaves the check boxes of the
// two setting layouts as they are.
inline constexpr lookup::OnScreen AddCheckBoxCreateRoom{&ScreenLayouts::GetCreateRoomJsonMap,
                                                        AddCheckBoxCreateRoomByJson};
inline constexpr lookup::OnScreen AddScrollViewCreateRoom{&ScreenLayouts::GetCreateRoomJsonMap, AddScorllViewByJson};

inline constexpr lookup::OnScreen AddNodeFamilyHall{&ScreenLayouts::GetFamilyHallJsonMap, AddNodeByJson};
inline constexpr lookup::OnScreen AddButtonFamilyHall{&ScreenLayouts::GetFamilyHallJsonMap, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelFamilyHall{&ScreenLayouts::GetFamilyHallJsonMap, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewFamilyHall{&ScreenLayouts::GetFamilyHallJsonMap, AddScorllViewByJson};
// Shares accountEditBox with the other edit boxes of this file. AddEditBoxCom goes through
// plainEditBox and so has another background picture.
inline constexpr lookup::OnScreen AddFamilyHallEditBox{&ScreenLayouts::GetFamilyHallJsonMap, lookup::accountEditBox};

// No button or label here depends on another block: each lookup fetches its map by itself, so the
// order of calls matters only where one widget is to be the parent of another.
inline constexpr lookup::OnScreen AddNodeTipRemind{&ScreenLayouts::GetTipRemindJsonMap, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteTipRemind{&ScreenLayouts::GetTipRemindJsonMap, AddSpriteByJson};
// When its picture cannot be used, the view is created with the default image instead, so a wrong
// path does not by itself give null.
inline constexpr lookup::OnScreen AddImageViewTipRemind{&ScreenLayouts::GetTipRemindJsonMap, AddImageView};
inline constexpr lookup::OnScreen AddLabelTipRemind{&ScreenLayouts::GetTipRemindJsonMap, AddLableByJson};
inline constexpr lookup::OnScreen AddButtonTipRemind{&ScreenLayouts::GetTipRemindJsonMap, AddButtonByJson};

// To bind another kind of widget for a screen, add a constant with the same getter and the wanted
// builder. The widget type and the arguments of the call follow from the builder.
inline constexpr lookup::OnScreen AddNodeRecordScene{&ScreenLayouts::GetRecordSceneJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteRecordScene{&ScreenLayouts::GetRecordSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonRecordScene{&ScreenLayouts::GetRecordSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelRecordScene{&ScreenLayouts::GetRecordSceneJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewRecordScene{&ScreenLayouts::GetRecordSceneJsonValue,
                                                           AddScorllViewByJson};

// The lookups say "ReplayScene" while their getter says "RecordReplay". The RecordScene names
// above belong to GetRecordSceneJsonValue, which is a different layout.
inline constexpr lookup::OnScreen AddNodeReplayScene{&ScreenLayouts::GetRecordReplayJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteReplayScene{&ScreenLayouts::GetRecordReplayJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonReplayScene{&ScreenLayouts::GetRecordReplayJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelReplayScene{&ScreenLayouts::GetRecordReplayJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewReplayScene{&ScreenLayouts::GetRecordReplayJsonValue,
                                                           AddScorllViewByJson};

inline constexpr lookup::OnScreen AddNodeShopScene{&ScreenLayouts::GetShopSceneJsonValue, AddNodeByJson};
// A sprite whose picture is not found shows the default image. A missing node gives null and a
// report, so the two mistakes look different.
inline constexpr lookup::OnScreen AddSpriteShopScene{&ScreenLayouts::GetShopSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonShopScene{&ScreenLayouts::GetShopSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelShopScene{&ScreenLayouts::GetShopSceneJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewShopScene{&ScreenLayouts::GetShopSceneJsonValue, AddScorllViewByJson};

inline constexpr lookup::OnScreen AddNodeUserInfoScene{&ScreenLayouts::GetUserInfoJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteUserInfoScene{&ScreenLayouts::GetUserInfoJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonUserInfoScene{&ScreenLayouts::GetUserInfoJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelUserInfoScene{&ScreenLayouts::GetUserInfoJsonValue, AddLableByJson};
// The same builder as AddRadioSumHallSetting, not the one of the create room layout.
inline constexpr lookup::OnScreen AddRadioUserInfo{&ScreenLayouts::GetUserInfoJsonValue, AddRadioButtonByJson};

// Unlike AddNodeRoom, the lookups for this layout take no index. Where nodes are numbered, the
// caller forms the whole name, for instance with lookup::indexedName("FanNode", 2), which gives
// "FanNode2".
inline constexpr lookup::OnScreen AddNodeRoomFan{&ScreenLayouts::GetRoomFanJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteRoomFan{&ScreenLayouts::GetRoomFanJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonRoomFan{&ScreenLayouts::GetRoomFanJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelRoomFan{&ScreenLayouts::GetRoomFanJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewRoomFan{&ScreenLayouts::GetRoomFanJsonValue, AddScorllViewByJson};

// Binds nodes, sprites and labels only. A button of this layout needs a further constant with
// GetRoomMoMaJsonValue and AddButtonByJson.
inline constexpr lookup::OnScreen AddNodeRoomMoMa{&ScreenLayouts::GetRoomMoMaJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteRoomMoMa{&ScreenLayouts::GetRoomMoMaJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddLabelRoomMoMa{&ScreenLayouts::GetRoomMoMaJsonValue, AddLableByJson};

// A map apart from the table's layout: AddNodeRoom does not find these nodes, and these lookups do
// not find those of the table.
inline constexpr lookup::OnScreen AddNodeMahjongArea{&ScreenLayouts::GetMahjongAreaJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteMahjongArea{&ScreenLayouts::GetMahjongAreaJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonMahjongArea{&ScreenLayouts::GetMahjongAreaJsonValue, AddButtonByJson};
// Takes AddIrrButtonByJson, as NewIrrButtonCom does for files, whereas the line above takes the
// ordinary button builder. Both search the same map, so the name alone does not decide which kind
// of button is built.
inline constexpr lookup::OnScreen AddIrrButtonMahjongArea{&ScreenLayouts::GetMahjongAreaJsonValue, AddIrrButtonByJson};

// The same five builders as in the RoomFan block, on a different map.
inline constexpr lookup::OnScreen AddNodeRoomChat{&ScreenLayouts::GetRoomChatJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteRoomChat{&ScreenLayouts::GetRoomChatJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonRoomChat{&ScreenLayouts::GetRoomChatJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelRoomChat{&ScreenLayouts::GetRoomChatJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddScrollViewRoomChat{&ScreenLayouts::GetRoomChatJsonValue, AddScorllViewByJson};

// As with RoomMoMa, only nodes, sprites and labels are bound.
inline constexpr lookup::OnScreen AddNodeRoomUpLevel{&ScreenLayouts::GetRoomUpLevelJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteRoomUpLevel{&ScreenLayouts::GetRoomUpLevelJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddLabelRoomUpLevel{&ScreenLayouts::GetRoomUpLevelJsonValue, AddLableByJson};

// A widget built here can serve as the parent for the next call. If its node is missing, that
// parent is null, so check it before building children.
inline constexpr lookup::OnScreen AddNodeBrokenUp{&ScreenLayouts::GetBrokenUpJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteBrokenUp{&ScreenLayouts::GetBrokenUpJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddLabelBrokenUp{&ScreenLayouts::GetBrokenUpJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddButtonBrokenUp{&ScreenLayouts::GetBrokenUpJsonValue, AddButtonByJson};

// Repeats the builders of the phone login and register blocks. A node name used in all three is
// resolved separately in each layout.
inline constexpr lookup::OnScreen AddNodeForgetScene{&ScreenLayouts::GetForgetSceneJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteForgetScene{&ScreenLayouts::GetForgetSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonForgetScene{&ScreenLayouts::GetForgetSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelForgetScene{&ScreenLayouts::GetForgetSceneJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddImageViewForgetScene{&ScreenLayouts::GetForgetSceneJsonValue, AddImageView};
// Searches GetForgetSceneJsonValue; AddEditBox would look for the same name in the phone login
// layout.
inline constexpr lookup::OnScreen AddForgetSceneEditBox{&ScreenLayouts::GetForgetSceneJsonValue,
                                                        lookup::accountEditBox};

// Has no label lookup, so a label of this layout needs a further constant with AddLableByJson.
inline constexpr lookup::OnScreen AddNodeAlterScene{&ScreenLayouts::GetAlterSceneJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteAlterScene{&ScreenLayouts::GetAlterSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonAlterScene{&ScreenLayouts::GetAlterSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddScrollViewAlterScene{&ScreenLayouts::GetAlterSceneJsonValue, AddScorllViewByJson};

// The constants refer to the getter by its exact spelling, "BindAgen", so renaming it in
// ScreenLayouts means changing this whole block.
inline constexpr lookup::OnScreen AddNodeBindAgen{&ScreenLayouts::GetBindAgenJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteBindAgen{&ScreenLayouts::GetBindAgenJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddButtonBindAgen{&ScreenLayouts::GetBindAgenJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddLabelBindAgen{&ScreenLayouts::GetBindAgenJsonValue, AddLableByJson};
// Has the account background like the other edit boxes of this file, and null again stands for a
// node that is absent.
inline constexpr lookup::OnScreen AddEditBoxBindAgen{&ScreenLayouts::GetBindAgenJsonValue, lookup::accountEditBox};
