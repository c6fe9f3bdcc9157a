#pragma once

#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Button;
class Label;
class ScrollView;
} // namespace engine

/// The player's personal messages, newest first, and the server's notices. One switch flips between the two lists.
class CTexasMessage : public CPopuLayer {
public:
    static CTexasMessage* create() { return createPopup<CTexasMessage>(); }

    bool init() override;

private:
    void UpdateTitleSwitch();

    bool m_showsNotices = false;
    engine::Button* m_switch = nullptr;
    engine::Label* m_personalTitle = nullptr;
    engine::Label* m_noticeTitle = nullptr;
    engine::ScrollView* m_list = nullptr;
    engine::Label* m_emptyTip = nullptr;
    protocol::NewsListener m_news;
};
