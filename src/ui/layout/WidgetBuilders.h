#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/RadioGroup.h"
#include "engine/widgets/Slider.h"
#include "ui/layout/LayoutMaps.h"

class IrregularButton;

// One builder for each kind of widget. A layout node has no kind of its own: the builder that is called decides. Each
// gives the widget its node's name and placement (NodeProperties.h), reads the keys of its kind, adds it to the parent
// unless that is null, and returns it.
//
// A missing picture is replaced by g_defaultImage. Only when that is missing too is the result null.

using TouchCallback = engine::Widget::TouchCallback;
using SlideCallback = engine::Slider::SlideCallback;

inline constexpr const char* g_defaultImage = "Default/Sprite.png";
/// Takes the place of pure white in labels and button titles.
inline constexpr engine::Rgb g_defalutColor{255, 252, 219};

engine::Node* AddNodeByJson(const Json::Value& description, engine::Node* parent);
/// With the tag "scale9BG" it builds ZelcoScale9BG() of the node's picture instead.
engine::Sprite* AddSpriteByJson(const Json::Value& description, engine::Node* parent);
engine::NineSlice* AddS9SpriteByJson(engine::Size size, const Json::Value& description, engine::Node* parent);
engine::ImageView* AddImageView(const Json::Value& description, engine::Node* parent);
/// Null when the particle description cannot be used.
engine::ParticleSystem* addParticlesByJson(const Json::Value& description, engine::Node* parent);

/// With "IsCustomSize" the text wraps and shrinks to fit "Size"; with "MaxWidth" it stays on one line and shrinks to
/// fit that. The scale tags enlarge the font, not the node.
engine::Label* AddLableByJson(const Json::Value& description, engine::Node* parent);

engine::Button* AddButtonByJson(const Json::Value& description, TouchCallback callback, engine::Node* parent);
/// Its pictures are always files.
IrregularButton* AddIrrButtonByJson(const Json::Value& description, TouchCallback callback, engine::Node* parent);
engine::Slider* AddSliderByJson(const Json::Value& description, SlideCallback callback, engine::Node* parent);
/// A background that starts with "#" names a frame, any other a file.
engine::EditBox* AddEditBoxByJson(const Json::Value& description, engine::Node* parent, const std::string& background);

/// These have built-in pictures. Those of the last are frames, which the caller has loaded.
engine::CheckButton* AddCheckBoxByJson(const Json::Value& description, engine::Node* parent);
engine::CheckButton* AddCheckBoxCreateRoomByJson(const Json::Value& description, engine::Node* parent);
engine::RadioButton* AddRadioButtonByJson(const Json::Value& description, engine::Node* parent);
engine::RadioButton* AddRadioButtonCreateRoomByJson(const Json::Value& description, engine::Node* parent);
engine::RadioButton* AddRadioButtonEnterLimit(const Json::Value& description, engine::Node* parent);

engine::ScrollView* AddScorllViewByJson(const Json::Value& description, engine::Node* parent);
/// Horizontal unless the node says otherwise.
engine::ListView* AddListViewByJson(const Json::Value& description, engine::Node* parent);
engine::PageView* AddPageViewByJson(const Json::Value& description, engine::Node* parent);
/// Takes only the name and the size: a panel is placed by the list or page view that holds it.
engine::Panel* AddLayoutByJson(const Json::Value& description, engine::Node* parent);

/// A picture file stretched over the whole screen, named "Scale9BG".
engine::NineSlice* ZelcoScale9BG(const std::string& image, engine::Node* parent);
/// The same under another name and without a parent.
engine::NineSlice* ZelcoScale9BG(const std::string& image, const std::string& name);
