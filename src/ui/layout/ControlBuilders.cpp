/*
 * Builds labels, buttons, sliders, edit boxes and check or radio buttons from their JSON
 * descriptions. Each builder wraps the description, creates the widget, applies what is special to
 * its kind and hands it to finish() with the parent. Buttons, check buttons and edit boxes fall
 * back to g_defaultImage when their own pictures give no widget. Labels with a scaling tag read
 * g_display, so InitDisplay() has to run first: until then the ratio is 0 and so is their font
 * size.
 */
#include "ui/layout/WidgetBuilders.h"

#include "ui/layout/BuilderSteps.h"
#include "ui/layout/Display.h"
#include "ui/widgets/IrregularButton.h"

#include <cmath>

using namespace builder;
using namespace engine;

namespace {

constexpr const char* kRadioBackground = "ZZButton/btn_bg_round.png";
constexpr const char* kRadioMark = "ZZButton/btn_icon_round.png";

// White counts as "no colour chosen" and is replaced by g_defalutColor. Text styled here therefore
// turns white only if that default is white.
void applyTextStyle(NodeDescription color, float fontSize, Label* label)
{
    label->setFontSize(fontSize);
    label->setBold(true);
    label->setColor(color.color() == kWhite ? g_defalutColor : color.color());
}

// One of the three tags is enough, and several still scale just once, since the first match
// returns. The larger screen ratio is used whichever axis the tag names: size 25 on a 1560 by 720
// screen with a 1280 by 720 design gives 25 * 1.21875 = 30.47, cut to 30.
float labelFontSize(NodeDescription keys)
{
    const auto size = static_cast<float>(keys["FontSize"].integer());
    for (const char* tag : {"autoScale", "autoScaleX", "autoScaleY"}) {
        if (hasLayoutTag(keys.json(), tag))
            return std::trunc(size * g_display.ratioMax);
    }
    return size;
}

// An absent or unknown name falls through to Left.
HAlign horizontalAlignment(const std::string& name)
{
    return name == "HT_Center" ? HAlign::Center : name == "HT_Right" ? HAlign::Right : HAlign::Left;
}

// An absent or unknown name falls through to Top.
VAlign verticalAlignment(const std::string& name)
{
    return name == "VT_Center" ? VAlign::Center : name == "VT_Bottom" ? VAlign::Bottom : VAlign::Top;
}

// One source covers both pictures, so the pressed picture has to be of the same kind as the normal
// one. If even the default image gives no button, the result is null and nothing is added to the
// parent.
template <class ButtonType>
ButtonType* addButton(NodeDescription keys, ImageSource source, TouchCallback callback, Node* parent)
{
    ButtonType* button =
        ButtonType::create(pathOf(keys["NormalFileData"]), pathOf(keys["PressedFileData"]), {}, source);
    if (!button)
        button = ButtonType::create(g_defaultImage, g_defaultImage);
    if (!button)
        return nullptr;

    button->setTouchCallback(std::move(callback));
    applyShape(keys, button);
    // Without a "ButtonText" the title label gets neither colour nor size from the layout, which
    // matters to callers that set a title later. Fractions of the font size are dropped: 24.8
    // becomes 24.
    if (const std::string title = keys["ButtonText"].text(); !title.empty()) {
        applyTextStyle(keys["TextColor"], std::trunc(keys["FontSize"].number()), button->getTitleLabel());
        button->setTitle(title);
    }
    return finish(keys, button, parent);
}

// The fallback uses the default image for both background and mark, so the two states may look
// alike.
template <class ButtonType>
ButtonType* addCheckButton(NodeDescription keys, const CheckPictures& pictures, ImageSource source, Node* parent)
{
    ButtonType* const button = ButtonType::create(pictures, source);
    return finish(keys, button ? button : ButtonType::create({g_defaultImage, g_defaultImage}), parent);
}

} // namespace

Label* AddLableByJson(const Json::Value& description, Node* parent)
{
    const NodeDescription keys = description;
    Label* const label = Label::create();
    applyTextStyle(keys["CColor"], labelFontSize(keys), label);
    if (keys["IsCustomSize"].flag())
        label->setDimensions(keys["Size"].size());
    label->setFitWidth(keys["MaxWidth"].number());
    label->setAlignment(horizontalAlignment(keys["HorizontalAlignmentType"].text()),
                        verticalAlignment(keys["VerticalAlignmentType"].text()));
    label->setText(keys["LabelText"].text());

    finish(keys, label, parent);
    // Set after finish(), so the factors of the description are the final scale whatever finish()
    // applied.
    const Vec2 scale = keys["Scale"].factors();
    label->setScale(scale.x, scale.y);
    return label;
}

Button* AddButtonByJson(const Json::Value& description, TouchCallback callback, Node* parent)
{
    const NodeDescription keys = description;
    // The kind of the normal picture, file or frame, decides for the pressed one too.
    return addButton<Button>(keys, sourceOf(keys["NormalFileData"]), std::move(callback), parent);
}

IrregularButton* AddIrrButtonByJson(const Json::Value& description, TouchCallback callback, Node* parent)
{
    // Both pictures are read as files, whatever kind the description states.
    return addButton<IrregularButton>(description, ImageSource::File, std::move(callback), parent);
}

Slider* AddSliderByJson(const Json::Value& description, SlideCallback callback, Node* parent)
{
    const NodeDescription keys = description;
    Slider* const slider = Slider::create();
    slider->setBarPicture(pathOf(keys["BackGroundData"]), sourceOf(keys["BackGroundData"]));
    slider->setProgressPicture(pathOf(keys["ProgressBarData"]), sourceOf(keys["ProgressBarData"]));
    // The bar and the progress picture each have their own source, but the two ball pictures share
    // that of the normal ball.
    slider->setBallPictures(pathOf(keys["BallNormalData"]), pathOf(keys["BallPressedData"]),
                            sourceOf(keys["BallNormalData"]));
    applyShape(keys, slider);
    // Set before the callback is installed, so the initial percent cannot reach the caller's code.
    slider->setPercent(keys["PercentInfo"].integer());
    slider->setSlideCallback(std::move(callback));
    return finish(keys, slider, parent);
}

EditBox* AddEditBoxByJson(const Json::Value& description, Node* parent, const std::string& background)
{
    const NodeDescription keys = description;
    const Size size = keys["Size"].size();
    // A leading '#' marks a frame and is cut off: "#box.png" asks for the frame "box.png", while
    // "box.png" is a file.
    EditBox* box = background.starts_with('#') ? EditBox::create(size, background.substr(1), ImageSource::Frame)
                                               : EditBox::create(size, background);
    if (!box)
        box = EditBox::create(size, g_defaultImage);
    if (box) {
        box->setPlaceholder(keys["PlaceHolderText"].text());
        box->setMaxLength(keys["MaxLengthText"].integer());
        box->setFontSize(std::trunc(keys["FontSize"].number()));
        // Taken as it stands, without applyTextStyle(), so white stays white here.
        box->setFontColor(keys["CColor"].color());
    }
    return finish(keys, box, parent);
}

CheckButton* AddCheckBoxByJson(const Json::Value& description, Node* parent)
{
    const CheckPictures pictures{.background = "ZZButton/btn_bg_circle.png", .mark = "ZZButton/btn_icon_gouxuan.png"};
    return addCheckButton<CheckButton>(description, pictures, ImageSource::File, parent);
}

CheckButton* AddCheckBoxCreateRoomByJson(const Json::Value& description, Node* parent)
{
    return AddCheckBoxByJson(description, parent);
}

RadioButton* AddRadioButtonByJson(const Json::Value& description, Node* parent)
{
    return addCheckButton<RadioButton>(description, {kRadioBackground, kRadioMark}, ImageSource::File, parent);
}

RadioButton* AddRadioButtonCreateRoomByJson(const Json::Value& description, Node* parent)
{
    // Pressing keeps the normal background; just the disabled state has a picture of its own.
    const CheckPictures pictures{.background = kRadioBackground,
                                 .mark = kRadioMark,
                                 .pressedBackground = kRadioBackground,
                                 .disabledBackground = "ZZButton/bg_hui_yuanniu.png"};
    return addCheckButton<RadioButton>(description, pictures, ImageSource::File, parent);
}

RadioButton* AddRadioButtonEnterLimit(const Json::Value& description, Node* parent)
{
    // These names are frames, not files as for the other check and radio buttons here. The pressed
    // background equals the mark, and the disabled one equals the normal background.
    const CheckPictures pictures{.background = "chack_off.png",
                                 .mark = "check_on.png",
                                 .pressedBackground = "check_on.png",
                                 .disabledBackground = "chack_off.png"};
    return addCheckButton<RadioButton>(description, pictures, ImageSource::Frame, parent);
}
