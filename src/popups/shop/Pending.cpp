/*
 * Gives several popup classes of this folder bodies for calls made from outside: the create()
 * methods hand over to createPopup for their own class, while the open, show, init and update
 * methods are empty. Calling one of the empty ones changes nothing and ignores its arguments, so a
 * caller can't rely on a popup appearing or a number being refreshed.
 */
#include "popups/shop/DiamondDuiHuan.h"
#include "popups/shop/FuncWebPayPopu.h"
#include "popups/shop/LoginReward.h"
#include "popups/shop/LuckTurn.h"
#include "popups/shop/TexasGiftPopu.h"
#include "popups/shop/TexasShop.h"

void CTexasShop::UpdateMoney() {}
CFuncWebPayPopu* CFuncWebPayPopu::create()
{
    return createPopup<CFuncWebPayPopu>();
}
void CFuncWebPayPopu::ShowPanel(const std::string&) {}
void CDiamondDuiHuan::UpdateDiamondCount() {}
void CDiamondDuiHuan::UpdateBindAli(int) {}
CLoginReward* CLoginReward::create()
{
    return createPopup<CLoginReward>();
}
void CLoginReward::InitReward(const std::map<int, int>&, int) {}
void CLoginReward::UpdateGet() {}
void CLuckTurn::updateLuckturnStatus(bool, const icSVar&) {}
CTexasShop* CTexasShop::create()
{
    return createPopup<CTexasShop>();
}
void CTexasShop::open() {}
CDiamondDuiHuan* CDiamondDuiHuan::create()
{
    return createPopup<CDiamondDuiHuan>();
}
void CDiamondDuiHuan::open() {}
CLuckTurn* CLuckTurn::create()
{
    return createPopup<CLuckTurn>();
}
void CLuckTurn::open() {}
CTexasGiftPopu* CTexasGiftPopu::create()
{
    return createPopup<CTexasGiftPopu>();
}
void CTexasGiftPopu::open() {}
void CLuckTurn::updateUI(const icSVar&) {}
