#include "popups/shop/DiamondDuiHuan.h"
#include "popups/shop/FuncWebPayPopu.h"
#include "popups/shop/LoginReward.h"
#include "popups/shop/LuckTurn.h"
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
