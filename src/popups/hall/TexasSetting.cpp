/*
 * Builds the settings popup with two sound switches, the version line and the way to the table's
 * look. The switches keep their state in DrUserDefault alone: a tap reads the stored value, and
 * UpdateSpriteSwitch moves the knob, stores the opposite value and calls InitSound.
 */
#include "popups/hall/TexasSetting.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "engine/http/WebAddress.h"
#include "popups/hall/TexasPersionalTailor.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "SettingPopu.json";
constexpr const char* kKnob = "CloseSwitch";
constexpr int kSettingsTitle = 3;

// A stored 1 is on; any other number reads as off.
bool isOn(const char* key)
{
    return DrUserDefault::getInstance()->getIntegerForKey(key) == 1;
}

void UpdateSpriteSwitch(Sprite* knob, const char* key, bool on)
{
    // The layout is opened anew here because taps come after init's own LayoutFile is gone. The
    // knob's node name doubles as the name of its off position.
    knob->setPosition(LayoutFile(kLayout).position(on ? "OpenSwitch" : kKnob));
    knob->setFrame(on ? "setting/swithopen.png" : "setting/swithclose.png");
    // Stored before InitSound, which is given no argument and so cannot be told of the change.
    DrUserDefault::getInstance()->setIntegerForKey(key, on ? 1 : 0);
    InitSound();
}

void addSwitch(const LayoutFile& layout, const std::string& name, const char* key, Node* parent)
{
    // Made without a handler, since the handler needs the knob and the knob needs the button as
    // its parent.
    Button* const button = layout.button(name, {}, parent);
    Sprite* const knob = layout.sprite(kKnob, button);
    onTap(
        button, [knob, key] { UpdateSpriteSwitch(knob, key, !isOn(key)); }, press::kPlain);
    // Draws the stored state through the same path as a tap, so building a switch also calls
    // InitSound.
    UpdateSpriteSwitch(knob, key, isOn(key));
}

} // namespace

bool CTexasSetting::init()
{
    usePack("SubPack/setting");
    const LayoutFile layout(kLayout);
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("SubBG", centre));
    layout.sprite("SubTitle", centre)->setTexture(Localized_Subtitle_Font(kSettingsTitle));
    layout.caption("TitleText", "str_hall_setting_title", centre);
    layout.button("CloseBtn", onTap([this] { close(); }), centre);

    layout.sprite("RowIcons", centre);
    layout.caption("YinYueLabel", "str_hall_setting_music", centre);
    addSwitch(layout, "SoundBtn", setting::kMusicOn, centre);
    layout.sprite("SplitLine1", centre);
    layout.caption("YinXiaoLabel", "str_hall_setting_sound", centre);
    addSwitch(layout, "EffectBtn", setting::kEffectsOn, centre);
    layout.sprite("SplitLine2", centre);

    layout.caption("VersionLabel", "str_hall_setting_version", centre);
    layout.label("VersionString", kClientVersionName, centre);
    // Strictly greater: an equal number gets no update button.
    if (CZelcoMain::instance()->m_newestVersion.number > kClientVersion) {
        Button* const update = layout.button("UpdateBtn", onTap([this] { UpdateVersionCallBack(); }), centre);
        layout.caption("UpdateBtnText", "str_hall_setting_update", update);
    }

    Button* const look = layout.button("PersionalTailorBtn", onTap([this] { PersionalTailorCallBack(); }), centre);
    layout.caption("PersionalBtnText", "str_persionaltailor_btn_name", look);
    return true;
}

void CTexasSetting::PersionalTailorCallBack()
{
    // Dismissed first; open is static and uses nothing of this popup.
    DismissItCallBack(this);
    CTexasPersionalTailor::open();
}

void CTexasSetting::UpdateVersionCallBack()
{
    openUrl(CZelcoMain::instance()->m_newestVersion.downloadUrl);
    close();
}
