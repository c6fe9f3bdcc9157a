#pragma once

#include "engine/widgets/Widget.h"
#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Label;
}

class CPlayer;
class CRoomHelpRule;
class LayoutFile;

/// The menu that drops down at the table's top left: leave, stand up, change table and the hand ranking. The table
/// makes it once and keeps it; closing only hides it.
class CRoomMenu : public CPopuLayer {
public:
    static CRoomMenu* create() { return createPopup<CRoomMenu>(); }

    bool init() override;
    void close() override { HideMenu(); }

    void ShowMenu();
    void HideMenu();
    /// The local player's seat, or null while he watches.
    void SetPlayer(CPlayer* player);
    /// Passes the local player's hand type on to the ranking, if that has been opened.
    void ShowHightCardBG(int handType);

private:
    struct Item;

    engine::Label* addItem(const LayoutFile& layout, const Item& item);
    void OnMenuActionCallBack(const Item& item, engine::Node* highlight, engine::TouchEvent event);
    void updateLabelColors();
    void leave();
    void ConfirmQuitRoom();
    void standUp();
    void changeTable();
    void showRanking();

    engine::Node* m_background = nullptr;
    engine::Label* m_standUpLabel = nullptr;
    engine::Label* m_changeTableLabel = nullptr;
    CRoomHelpRule* m_ranking = nullptr;
    CPlayer* m_player = nullptr;
    /// Lights the change of table again when its answer comes or can come no more.
    protocol::NewsListener m_news;
};
