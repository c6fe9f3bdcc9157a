/*
 * Shows the room options and keeps each one in two places: the running value in CZelcoMain and the
 * saved one in DrUserDefault. Both radio groups go through changeOption(), which also tells the
 * opener, while the check box has no copy outside the saved settings. The enter button puts the
 * mode and the stake into shared state and then loads the table scene.
 */
#include "popups/hall/EnterRoomLimit.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/hall/RadioChoices.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr int kLightMask = 88;

int stored(const char* key)
{
    return DrUserDefault::getInstance()->getIntegerForKey(key);
}

} // namespace

bool CEnterRoomLimit::init()
{
    const LayoutFile layout("LimitSelectConfig.json");
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("LimitBG", centre));
    layout.caption("LimitTitle", "str_limit_select_title", centre);
    m_enterButton =
        layout.button("SureBtn", "str_limit_select_enter_room", onTap([this] { EnterRoomCallBack(); }), centre);
    buildChoices(layout, centre);
    m_defaultCheckBox =
        layout.button("DefaultCheckBox", onTap([this] { DefaultConfigCallBack(); }, press::kGrowSlightly), centre);
    layout.caption("DefaultConfigFont", "str_limit_select_default_config", centre);
    showUseDefault();
    return true;
}

void CEnterRoomLimit::buildChoices(const LayoutFile& layout, Node* centre)
{
    // The group reports the position in the list below: 0 stores 9 seats and 1 stores 5. The speed
    // needs no such step, because its index is the stored value.
    const auto chooseSeats = [this](int index) {
        changeOption(CZelcoMain::instance()->m_roomPeopleCount, setting::kRoomPeopleCount,
                     index == 0 ? kFullTable : kShortTable);
    };
    const auto chooseSpeed = [this](int index) {
        changeOption(CZelcoMain::instance()->m_roomSpeed, setting::kRoomSpeed, index);
    };
    const radioGroup_t seats{{"NinePeoRadio", "NinePeoFont", "", LocalizedIt("str_limit_select_9p")},
                             {"FivePeoRadio", "FivePeoFont", "", LocalizedIt("str_limit_select_5p")}};
    const radioGroup_t speeds{
        {"NormalSuDuRadio", "NormalSuDuFont", "", LocalizedIt("str_limit_select_nor_speed")},
        {"QuickSuDuRadio", "QuickSuDuFont", "QuickSuDuLogo", LocalizedIt("str_limit_select_quick_speed")}};

    layout.sprite("OptionRows", centre);
    // Selecting aloud turns an odd stored value into the choice that is shown.
    addRadioChoices(layout, seats, chooseSeats, centre)
        ->select(stored(setting::kRoomPeopleCount) == kFullTable ? 0 : 1);
    // A saved 0 shows normal speed, any other value quick. The opener hears nothing of these first
    // selections, since it can set its callback only on the finished popup.
    addRadioChoices(layout, speeds, chooseSpeed, centre)->select(stored(setting::kRoomSpeed) == 0 ? 0 : 1);
}

void CEnterRoomLimit::HideEnterRoom()
{
    m_enterButton->setVisible(false);
}

void CEnterRoomLimit::show()
{
    openPopup(this, popupZ::kNormal, Entrance::Growing, kLightMask);
}

// The option is a reference to the controller's own field. An equal value returns before anything
// is saved or reported, and the callback comes last so that the opener already reads the new
// value.
void CEnterRoomLimit::changeOption(int& option, const char* key, int value)
{
    if (option == value)
        return;
    option = value;
    DrUserDefault::getInstance()->setIntegerForKey(key, value);
    if (m_callback)
        m_callback();
}

void CEnterRoomLimit::DefaultConfigCallBack()
{
    // A saved 1 becomes 0 and anything else becomes 1. The picture is then read back from the same
    // setting, so the two cannot drift apart.
    DrUserDefault::getInstance()->setIntegerForKey(setting::kRoomUseDefault,
                                                   stored(setting::kRoomUseDefault) == 1 ? 0 : 1);
    showUseDefault();
}

void CEnterRoomLimit::showUseDefault()
{
    setButtonFrame(m_defaultCheckBox, stored(setting::kRoomUseDefault) == 1 ? "check.png" : "check_bg.png");
}

void CEnterRoomLimit::EnterRoomCallBack()
{
    // The controller asks for the table's address once the table is on screen.
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::ChosenStake;
    // Mode and stake are set before the scene is loaded, so they are in place when it starts. The
    // stake is 10 unless SetSmallBlind() has been called.
    CZelcoMain::instance()->m_chosenSmallBlind = m_smallBlind;
    CZelcoMain::instance()->LoadGameRoomScene();
}
