#pragma once

#include "app/MainLayer.h"

#include <string>

/// The base of every main lobby. Whoever has news for the lobby calls one of these hooks on
/// CZelcoMain::GetSumHallScene(), without knowing which skin is on screen; a skin overrides the ones that it needs.
class CSumScene : public MainLayer {
public:
    /// The own player's chips, diamonds, nickname or head picture have changed.
    virtual void UpdateMoney() {}
    virtual void UpdateFangKa() {}
    virtual void UpdateUserNickName() {}
    virtual void UpdateUserHeader() {}
    /// The player has just won these chips from a reward or the lucky wheel.
    virtual void AddEveryDateMoney(int /*amount*/) {}

    /// The server has sent new online counts, a ranking, feature switches, rewards or lucky-wheel turns.
    virtual void UpdateUserOnline(int /*count*/) {}
    virtual void UpdateRankingBoard() {}
    virtual void UpdateKaiGuan() {}
    virtual void UpdateGiftNotice() {}
    virtual void OnUpdateZhuanPanNotice() {}

    /// The server sends the player to a table. The controller holds its address, and the table is the next scene.
    virtual void RedirectRoom() {}

    /// For skins that show an agent, a broadcast or a way back to the table. No message leads here yet.
    virtual void UpdateAgen() {}
    virtual void BroadCast(const std::string& /*text*/, int /*times*/) {}
    virtual void UpdateFanHuiFangJian() {}
};
