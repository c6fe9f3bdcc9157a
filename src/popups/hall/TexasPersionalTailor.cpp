/*
 * Lets the player choose the table's look and start a game with it. A tap on a miniature changes
 * the view here, while the four lower buttons each open a CSubTailorSelect for one element. The
 * choices live in CZelcoMain, not in this popup, so after a change updatePreviews has both
 * miniatures read them again. Opening a picker highlights its button and hides the start button,
 * and RecoverBtn undoes both when the picker is dismissed.
 */
#include "popups/hall/TexasPersionalTailor.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/hall/SubTailorSelect.h"
#include "popups/hall/TablePreview.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

struct Picker {
    const char* button;
    const char* titleKey;
    void (CSubTailorSelect::*load)();
};

// The index of an entry is also the index of its button in m_pickerButtons, which has four places.
constexpr std::array kPickers{
    Picker{"BGSelectBtn", "str_persionaltailor_roombg", &CSubTailorSelect::LoadRoomBG},
    Picker{"TableSelectBtn", "str_persionaltailor_table", &CSubTailorSelect::LoadTablePreview},
    Picker{"PokerSelectBtn", "str_persionaltailor_poker", &CSubTailorSelect::LoadPokerView},
    Picker{"ViewSelectBtn", "str_persionaltailor_view", &CSubTailorSelect::LoadTexasView},
};

constexpr float kScrollSeconds = 0.2f;
constexpr const char* kRestingButton = "UI/UISmall/Image/Button/sign_blue.png";
constexpr const char* kOpenButton = "UI/UISmall/Image/Button/sign_yellow.png";

void QuickStartCallBack()
{
    // The controller asks for the table's address once the table is on screen.
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::QuickStart;
    // The entry mode must be set by now, since this call passes nothing to tell how the room is
    // entered.
    CZelcoMain::instance()->LoadGameRoomScene();
}

} // namespace

void CTexasPersionalTailor::open()
{
    openPopup(create(), popupZ::kHigh, Entrance::Dimmed);
}

bool CTexasPersionalTailor::init()
{
    usePack("SubPack/preview");
    // These two stay loaded: the table that quick start leads to is built before this popup goes.
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/RoomPlayer");
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/RoomSprite");

    const LayoutFile layout("PersionalTailor.json");
    Node* const centre = layout.node("CenterNode", this);
    layout.image("BGBoard", centre);
    layout.sprite("TitleBG", centre);
    layout.caption("TitleBoard", "str_persionaltailor_title", centre);
    m_content = layout.scrollView("TailorScrollView", centre);
    m_content->setBounces(false);
    LoadPreview(layout);
    buildPickerButtons(layout);
    layout.button("CloseBtn", onTap([this] { close(); }, press::kGrowSlightly), centre);
    m_startButton = layout.button("StartBtn", onTap(QuickStartCallBack, press::kGrowSlightly), centre);
    layout.caption("StartBtnFont", "str_gamelobby_quickstart", m_startButton);
    return true;
}

void CTexasPersionalTailor::LoadPreview(const LayoutFile& layout)
{
    // Makes one view button with its miniature inside. The button goes into m_content, so the
    // scroll view must exist before LoadPreview runs.
    const auto addView = [&](const std::string& name, int view) {
        Button* const button =
            layout.button(name, onTap([this, view] { SceneSelectCallBack(view); }, {.scale = 1.03f}), m_content);
        TablePreview* const preview = TablePreview::create(layout, view == TableLook::kViewFlat);
        layout.node("ViewXDNode", button)->addChild(preview);
        return preview;
    };
    m_previews = {addView("Scene3DSelectBtn", TableLook::kViewRaised),
                  addView("Scene2DSelectBtn", TableLook::kViewFlat)};
}

void CTexasPersionalTailor::buildPickerButtons(const LayoutFile& layout)
{
    for (std::size_t index = 0; index < kPickers.size(); ++index) {
        m_pickerButtons[index] =
            layout.button(kPickers[index].button,
                          onTap([this, index] { DetailSelectCallBack(index); }, press::kGrowSlightly), m_content);
        layout.caption("BgSelectBtnFont", kPickers[index].titleKey, m_pickerButtons[index]);
    }
}

void CTexasPersionalTailor::SceneSelectCallBack(int view)
{
    // exchange stores the new view and returns the old one, so a tap on the view already chosen
    // ends here without a save or a redraw.
    if (std::exchange(CZelcoMain::instance()->m_tailorView3d, view) == view)
        return;
    DrUserDefault::getInstance()->setIntegerForKey(setting::kTailorView3d, view);
    updatePreviews();
}

void CTexasPersionalTailor::DetailSelectCallBack(std::size_t index)
{
    // The miniatures lie above the buttons, so scrolling up brings them into sight while picks are
    // made.
    m_content->scrollToTop(kScrollSeconds);
    m_pickerButtons[index]->setPictures(kOpenButton, kOpenButton);
    m_startButton->setVisible(false);
    CSubTailorSelect* const picker = CSubTailorSelect::create();
    // The picker is a popup of its own, so its callbacks hold a Ref to this one rather than the
    // bare this that the buttons use.
    picker->SetCallBack([self = Ref(this)] { self->updatePreviews(); });
    picker->SetDisMissCallBack([self = Ref(this)] { self->RecoverBtn(); });
    (picker->*kPickers[index].load)();
    // Opened last, once its callbacks and its pages are set.
    openPopup(picker, popupZ::kHigher);
}

void CTexasPersionalTailor::updatePreviews()
{
    for (TablePreview* const preview : m_previews)
        preview->showLook();
}

// Resets all four buttons, so it need not know which picker was open.
void CTexasPersionalTailor::RecoverBtn()
{
    m_startButton->setVisible(true);
    for (Button* const button : m_pickerButtons)
        button->setPictures(kRestingButton, kRestingButton);
}
