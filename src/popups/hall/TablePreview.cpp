/*
 * Builds the miniature once from the layout and then repaints it on demand. init and addPlayers
 * make the nodes, and showLook puts the choices of the TableLook held by CZelcoMain onto them.
 * Because showLook reads the choices afresh, a caller changes them first and calls it afterwards.
 */
#include "popups/hall/TablePreview.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "table/seats/MyTexasView.h"
#include "ui/Screen.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kOtherPlayerHead = 12;
constexpr int kOwnHandZOrder = 106;
constexpr float kOwnHandScale = 0.33f;
constexpr short kAceOfHearts = 0x30E;
constexpr short kAceOfSpades = 0x40E;

// Offsets the own hand within the miniature: kHandLeft gives {-48, 2}, and a value that is neither
// left nor right falls back to the middle, {0, -14}.
Vec2 ownHandPlace(int choice)
{
    switch (choice) {
    case TableLook::kHandRight: return {48, 2};
    case TableLook::kHandLeft: return {-48, 2};
    default: return {0, -14};
    }
}

} // namespace

bool TablePreview::init(const LayoutFile& layout, bool flat)
{
    m_flat = flat;
    m_room = layout.sprite("SceneXDSelectBG", this);
    m_tableHalves = {layout.sprite("TableLeft", this), layout.sprite("TableRight", this)};
    layout.sprite("HeGuan", this);
    // Node names count from 1, so the flat view takes Public2DCard1 to Public2DCard5.
    for (std::size_t card = 0; card < m_board.size(); ++card)
        m_board[card] = layout.sprite(fmt::format("Public{}Card{}", flat ? "2D" : "3D", card + 1), this);
    addPlayers(layout);
    layout.sprite("SceneXDSelectFontBG", this);
    layout.caption("SceneXDString", flat ? "str_persionaltailor_preview2d" : "str_persionaltailor_preview3d", this);
    m_tick = layout.sprite("SceneXDGou", this);
    // Must follow addPlayers, since showLook moves m_ownHand.
    showLook();
    return true;
}

void TablePreview::addPlayers(const LayoutFile& layout)
{
    addHeadAt(layout.sprite("MySeatSprite", this), *g_MyUserData);

    CUserData other;
    other.setHeaderID(kOtherPlayerHead);
    Sprite* const otherSeat = layout.sprite("OtherSeat", this);
    otherSeat->setScale(m_flat ? 0.38f : 0.32f);
    addHeadAt(otherSeat, other);

    CMyTexasView* const hand = CMyTexasView::create();
    addChild(hand, kOwnHandZOrder);
    hand->setScale(kOwnHandScale);
    hand->UpdateSeatMoney(1000);
    hand->SetUserName("King");
    hand->showHandCard(kAceOfHearts, kAceOfSpades);
    hand->ShowMyView();
    m_ownHand = hand;
}

void TablePreview::showLook()
{
    const TableLook& look = *CZelcoMain::instance();
    // Compares views, so of a raised and a flat preview exactly one bears the tick.
    m_tick->setVisible(look.isFlatView() == m_flat);
    m_room->setTexture(look.GetRoomBGName());
    for (Sprite* const half : m_tableHalves)
        half->setFrame(look.GetTableName(m_flat));
    for (int place = 1; Sprite* const card : m_board)
        card->setFrame(look.GetPublicCardBG(place++, m_flat));
    m_ownHand->setPosition(ownHandPlace(look.m_tailorMyView));
}
