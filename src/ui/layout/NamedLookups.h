/*
 * Binds node builders to the place their descriptions come from, so that one call by node name
 * builds a widget. The constants hold only pointers to functions and getters. The layout is
 * fetched at each call, so a lookup can be defined before any layout is loaded. Template arguments
 * are deduced from the builder, which therefore has to take the description as its first
 * parameter. File lookups search the file they are given, table lookups may append an index to the
 * name, and screen lookups search one fixed layout of the controller.
 */
#pragma once

#include "ui/layout/Lookup.h"

// Widgets by node name. Every lookup ends in the parent; buttons and sliders take their callback just before it. The
// result is what the builder of WidgetBuilders.h returns, or null when the layout has no such node.

// By file: AddLabelCom("SubDialog.json", "TitleText", parent). The New... names are second names for the same thing.
inline constexpr lookup::InFile AddNodeCom{AddNodeByJson};
// A picture that is not found is replaced by the default image; what the lookup itself reports is
// a missing node.
inline constexpr lookup::InFile AddSpriteCom{AddSpriteByJson};
inline constexpr lookup::InFile AddLabelCom{AddLableByJson};
inline constexpr lookup::InFile AddButtonCom{AddButtonByJson};
inline constexpr lookup::InFile AddImageViewCom{AddImageView};
inline constexpr lookup::InFile AddScrollViewCom{AddScorllViewByJson};
inline constexpr lookup::InFile AddListViewCom{AddListViewByJson};
inline constexpr lookup::InFile AddLayoutCom{AddLayoutByJson};
inline constexpr lookup::InFile AddPageViewCom{AddPageViewByJson};
inline constexpr lookup::InFile AddSliderCom{AddSliderByJson};
// plainEditBox supplies the background picture, so a call passes only the file, the name and the
// parent.
inline constexpr lookup::InFile AddEditBoxCom{lookup::plainEditBox};
// The two radio lookups have different builders, and neither is the AddRadioButtonByJson that
// AddRadioUserInfo takes.
inline constexpr lookup::InFile AddRadioEnterLimit{AddRadioButtonEnterLimit};
inline constexpr lookup::InFile AddRadioCom{AddRadioButtonCreateRoomByJson};
inline constexpr lookup::InFile NewNodeCom{AddNodeByJson};
inline constexpr lookup::InFile NewSpriteCom{AddSpriteByJson};
inline constexpr lookup::InFile NewLabelCom{AddLableByJson};
inline constexpr lookup::InFile NewButtonCom{AddButtonByJson};
// This one and NewParticleCom have no Add... twin among the file lookups.
inline constexpr lookup::InFile NewIrrButtonCom{AddIrrButtonByJson};
inline constexpr lookup::InFile NewImageViewCom{AddImageView};
inline constexpr lookup::InFile NewScrollViewCom{AddScorllViewByJson};
inline constexpr lookup::InFile NewEditBoxCom{lookup::plainEditBox};
inline constexpr lookup::InFile NewParticleCom{addParticlesByJson};

// At the table: AddNodeRoom(3, "SeatNode", parent) builds "SeatNode3", and with the index -1 "SeatNode".
inline constexpr lookup::AtTable AddNodeRoom{AddNodeByJson};
inline constexpr lookup::AtTable AddSpriteRoom{AddSpriteByJson};
inline constexpr lookup::AtTable AddLabelRoom{AddLableByJson};
inline constexpr lookup::AtTable AddButtonRoom{AddButtonByJson};
inline constexpr lookup::AtTable AddImageViewRoom{AddImageView};

// A function and not an AtTable constant, since AddS9SpriteByJson takes the size before the
// description and so does not match lookup::Builder. The size also precedes the name in the call:
// AddS9SpriteRoom(2, size, "Frame", parent) builds "Frame2".
inline engine::NineSlice* AddS9SpriteRoom(int index, engine::Size size, const std::string& name, engine::Node* parent)
{
    const JsonValueMap& table = lookup::layoutOf(&ScreenLayouts::GetRoomJsonValueMap);
    const Json::Value& description = requireLayoutNode(lookup::indexedName(name, index), table);
    // This call does not pass through lookup::build, so it needs its own check for an absent node.
    return description.isNull() ? nullptr : AddS9SpriteByJson(size, description, parent);
}

// By screen: AddSpriteSumHall("Logo", parent).
inline constexpr lookup::OnScreen AddSliderRoom{&ScreenLayouts::GetRoomJsonValueMap, AddSliderByJson};

inline constexpr lookup::OnScreen AddNodeSumHall{&ScreenLayouts::GetSumHallJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteSumHall{&ScreenLayouts::GetSumHallJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddLabelSumHall{&ScreenLayouts::GetSumHallJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddButtonSumHall{&ScreenLayouts::GetSumHallJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddScrollViewSumHall{&ScreenLayouts::GetSumHallJsonValue, AddScorllViewByJson};

inline constexpr lookup::OnScreen AddNodeGameHall{&ScreenLayouts::GetGameHallJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteGameHall{&ScreenLayouts::GetGameHallJsonValue, AddSpriteByJson};
// This name and AddImageViewGameHallScene end in "Scene", yet they search the same layout as
// AddNodeGameHall.
inline constexpr lookup::OnScreen AddLabelGameHallScene{&ScreenLayouts::GetGameHallJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddButtonGameHall{&ScreenLayouts::GetGameHallJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddImageViewGameHallScene{&ScreenLayouts::GetGameHallJsonValue, AddImageView};
inline constexpr lookup::OnScreen AddScrollViewGameHall{&ScreenLayouts::GetGameHallJsonValue, AddScorllViewByJson};

inline constexpr lookup::OnScreen AddNodeLoginScene{&ScreenLayouts::GetLoginSceneJsonValue, AddNodeByJson};
inline constexpr lookup::OnScreen AddSpriteLoginScene{&ScreenLayouts::GetLoginSceneJsonValue, AddSpriteByJson};
inline constexpr lookup::OnScreen AddLabelLoginScene{&ScreenLayouts::GetLoginSceneJsonValue, AddLableByJson};
inline constexpr lookup::OnScreen AddButtonLoginScene{&ScreenLayouts::GetLoginSceneJsonValue, AddButtonByJson};
inline constexpr lookup::OnScreen AddScrollViewLoginScene{&ScreenLayouts::GetLoginSceneJsonValue, AddScorllViewByJson};
