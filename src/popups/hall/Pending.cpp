/*
 * Gives popup methods bodies that do nothing, with each init() reporting success without building
 * a layout. Several of them, such as CAlterScene::init(), are also defined in the popups' own
 * sources, and a program can link only one definition of each.
 */
#include "popups/hall/AlterScene.h"
#include "popups/hall/EnterRoomLimit.h"
#include "popups/hall/GameHallBottomPop.h"
#include "popups/hall/GameRoomInfo.h"
#include "popups/hall/RateRanking.h"
#include "popups/hall/SubTailorSelect.h"
#include "popups/hall/SureHeaderScene.h"
#include "popups/hall/TexasFriendBoard.h"
#include "popups/hall/TexasMessage.h"
#include "popups/hall/TexasPersionalTailor.h"
#include "popups/hall/TexasRanking.h"
#include "popups/hall/TexasSetting.h"
#include "popups/hall/TexasUserInfo.h"

// With this body m_headList stays null, so UpdateUserHeaderSelect() must not run on such a popup.
bool CAlterScene::init()
{
    return true;
}
bool CEnterRoomLimit::init()
{
    return true;
}
bool CGameHallBottomPop::init()
{
    return true;
}
bool CGameRoomInfo::init()
{
    return true;
}
bool CRateRanking::init()
{
    return true;
}
bool CSubTailorSelect::init()
{
    return true;
}
bool CSureHeaderScene::init()
{
    return true;
}
bool CTexasFriendBoard::init()
{
    return true;
}
bool CTexasMessage::init()
{
    return true;
}
bool CTexasPersionalTailor::init()
{
    return true;
}
bool CTexasRanking::init()
{
    return true;
}
bool CTexasSetting::init()
{
    return true;
}
bool CTexasUserInfo::init()
{
    return true;
}
void CTexasUserInfo::UpdateUserName(engine::EditBox*) {}
void CSureHeaderScene::close() {}
void CEnterRoomLimit::HideEnterRoom() {}
void CGameHallBottomPop::Show() {}
void CGameHallBottomPop::HideAnim() {}
void CTexasPersionalTailor::open() {}
// Neither runs the dismiss callback nor reaches CPopuLayer::close(), so the call leaves the popup
// open.
void CSubTailorSelect::close() {}
void CSubTailorSelect::LoadRoomBG() {}
void CSubTailorSelect::LoadTablePreview() {}
void CSubTailorSelect::LoadPokerView() {}
void CSubTailorSelect::LoadTexasView() {}
