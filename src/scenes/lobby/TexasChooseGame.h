#pragma once

#include "table/scene/TableTypes.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Button;
}

class LayoutFile;

/// The choice between chip tables and diamond tables, on the way from the main lobby to the cash-game hall. It covers
/// the lobby, and a touch beside its two buttons closes it.
class CTexasChooseGame : public CPopuLayer {
public:
    static CTexasChooseGame* create() { return createPopup<CTexasChooseGame>(); }

    bool init() override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Button* addChoice(const LayoutFile& layout, const std::string& name, RoomType type, const char* caption);
    void choose(RoomType type);
    void playHideAnim();

    engine::Sprite* m_background = nullptr;
    engine::Button* m_chipButton = nullptr;
    engine::Button* m_diamondButton = nullptr;
};
