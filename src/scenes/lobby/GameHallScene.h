#pragma once

#include "app/MainLayer.h"

/// The cash-game hall, where the player picks a stake.
class CGameHallScene : public MainLayer {
public:
    static engine::Scene* createScene() { return createSceneOf<CGameHallScene>(); }

    void UpdateMoney();
    /// A count of -1 changes nothing.
    void UpdateOnlineNums(int count);
};
