#pragma once

#include "ui/widgets/PopuLayer.h"

#include <array>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

/// The help page of the cash-game hall: the blinds and the table fee of every room, on one tab for each level.
class CGameRoomInfo : public CPopuLayer {
public:
    static CGameRoomInfo* create() { return createPopup<CGameRoomInfo>(); }

    bool init() override;

private:
    void OnLeftBtnSelect(int level);
    void LoadContent(int level);

    std::array<engine::Button*, 4> m_tabs{};
    int m_level = 0;
    engine::Sprite* m_arrow = nullptr;
    engine::ScrollView* m_list = nullptr;
};
