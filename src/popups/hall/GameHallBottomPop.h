#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>

namespace engine {
class Label;
}

/// The banner that slides up from the bottom of the cash-game hall. It leads to the look of the table, the server area
/// and the room options, and stays open under them. A touch outside it slides it away.
class CGameHallBottomPop : public CPopuLayer {
public:
    static CGameHallBottomPop* create() { return createPopup<CGameHallBottomPop>(); }

    bool init() override;

    /// Runs after each change of the seat count or the speed.
    void SetGameHallFunc(std::function<void()> callback) { m_hallCallback = std::move(callback); }
    /// Runs when the banner has gone.
    void SetHideCallFunc(std::function<void()> callback) { m_hideCallback = std::move(callback); }

    void Show();
    void HideAnim();
    void close() override { HideAnim(); }

private:
    void Hide();
    void UpdatePeopleBtnFont();
    void UpdateServerEreaBtnFont();
    void OnSeatConfigChanged();
    void OnSelectServerEreaLogin();
    void OnConfigChange();

    std::function<void()> m_hallCallback;
    std::function<void()> m_hideCallback;
    engine::Label* m_serverArea = nullptr;
    engine::Label* m_nineSeats = nullptr;
    engine::Label* m_fiveSeats = nullptr;
};
