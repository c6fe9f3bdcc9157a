/*
 * Gives two update methods of the game hall empty bodies, so calls to them change nothing.
 */
#include "scenes/lobby/GameHallScene.h"

void CGameHallScene::UpdateMoney() {}
void CGameHallScene::UpdateOnlineNums(int) {}
