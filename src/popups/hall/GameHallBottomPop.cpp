/*
 * Builds the hall's bottom banner and opens further popups from its three buttons. Those popups
 * change values in CZelcoMain and call back, after which the banner redraws its labels from there
 * and passes seat and speed changes on to the hall. Closing goes through HideAnim(), which slides
 * the banner out and only then lets Hide() dismiss it and tell the opener.
 */
#include "popups/hall/GameHallBottomPop.h"

#include "app/ZelcoMain.h"
#include "popups/hall/EnterRoomLimit.h"
#include "popups/hall/TexasPersionalTailor.h"
#include "scenes/login/ServerEreaSelect.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr Vec2 kHiddenPlace{0, -128};
constexpr Rgb kOtherSizeColor{22, 153, 91};
constexpr int kServerAreaMaskAlpha = 128;

} // namespace

bool CGameHallBottomPop::init()
{
    // The layout comes from the controller and not from a file named here, so it is loaded before
    // it is read.
    CZelcoMain::instance()->LoadGameHallJsonPos();
    const LayoutFile layout(CZelcoMain::instance()->GetGameHallJsonValue());
    Node* const bottom = layout.node("BottomNodePop", this);
    closeOnTouchOutside(layout.image("BgBottomBanner", bottom));

    Button* const look =
        layout.button("PersionalTailorBtn", onTap(CTexasPersionalTailor::open, {.shade = 188}), bottom);
    layout.caption("PersionalBtnText", "str_persionaltailor_btn_name", look);

    Button* const server =
        layout.button("SwitchServer", onTap([this] { OnSelectServerEreaLogin(); }, press::kGrowAndDarken), bottom);
    m_serverArea = layout.caption("SelectServer", "str_select_server_area", server);
    layout.sprite("ChangeServerLogo", server);
    layout.sprite("PlaneLogo", server);

    Button* const seats =
        layout.button("ConfigStatePeople", onTap([this] { OnConfigChange(); }, press::kDarken), bottom);
    layout.label("ConfigPeopleSplit", seats);
    // Takes the sizes from CEnterRoomLimit, so the labels show the same numbers that
    // UpdatePeopleBtnFont() compares with.
    const auto addSize = [&](const char* name, int size) {
        return layout.label(name, localizedFormat("str_gamehall_room_config_peo", size), seats);
    };
    m_nineSeats = addSize("ConfigPeople9", CEnterRoomLimit::kFullTable);
    m_fiveSeats = addSize("ConfigPeople5", CEnterRoomLimit::kShortTable);
    UpdatePeopleBtnFont();
    return true;
}

void CGameHallBottomPop::Show()
{
    slideIn(kHiddenPlace);
}

void CGameHallBottomPop::HideAnim()
{
    slideOut(kHiddenPlace, [this] { Hide(); });
}

// Dismisses directly, because close() is overridden to start the slide and would lead back here.
void CGameHallBottomPop::Hide()
{
    DismissItCallBack(this);
    if (m_hideCallback)
        m_hideCallback();
}

// White marks the current size. Any count other than 9 marks the five-seat label.
void CGameHallBottomPop::UpdatePeopleBtnFont()
{
    const bool nine = CZelcoMain::instance()->m_roomPeopleCount == CEnterRoomLimit::kFullTable;
    m_nineSeats->setColor(nine ? kWhite : kOtherSizeColor);
    m_fiveSeats->setColor(nine ? kOtherSizeColor : kWhite);
}

// Until this first runs, the label keeps the general caption from init().
void CGameHallBottomPop::UpdateServerEreaBtnFont()
{
    m_serverArea->setText(CZelcoMain::GetTexasDiscu(CZelcoMain::instance()->m_discuitId));
}

// Also runs when only the speed has changed, as the options popup has one callback for both. The
// colours then stay the same, but the hall is still told.
void CGameHallBottomPop::OnSeatConfigChanged()
{
    UpdatePeopleBtnFont();
    if (m_hallCallback)
        m_hallCallback();
}

void CGameHallBottomPop::OnSelectServerEreaLogin()
{
    CServerEreaSelect* const popup = CServerEreaSelect::create();
    popup->SetCallBack([self = Ref(this)] { self->UpdateServerEreaBtnFont(); });
    openPopup(popup, popupZ::kNormal, Entrance::Growing, kServerAreaMaskAlpha);
}

void CGameHallBottomPop::OnConfigChange()
{
    CEnterRoomLimit* const popup = CEnterRoomLimit::create();
    popup->SetCallBack([self = Ref(this)] { self->OnSeatConfigChanged(); });
    // From here the options are only changed, not used to enter a room, so the enter button is
    // hidden before the popup is shown.
    popup->HideEnterRoom();
    popup->show();
}
