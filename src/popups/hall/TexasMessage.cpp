/*
 * Shows one scroll list that holds either the personal messages or the server's notices, with
 * m_showsNotices as the single state that decides. The switch flips it and calls
 * UpdateTitleSwitch, which redraws the switch, the rows, the empty tip and the loading mark from
 * the lists in CZelcoMain. News of fresh notices leads to the same redraw.
 */
#include "popups/hall/TexasMessage.h"

#include "app/ZelcoMain.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"
#include "ui/widgets/RowList.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kLayout = "MessagePopu.json";
constexpr int kMessagesTitle = 2;
constexpr Rgb kOtherTitleColor{163, 128, 179};

// Reverses the stored list and then sorts it by falling time. The sort is stable, so of messages
// with the same time the one stored last comes first: times 5 (A), 7 (B), 5 (C) are reversed to C,
// B, A and end as B, C, A.
std::vector<userSystemMsg_t> personalMessagesNewestFirst()
{
    const auto& stored = CZelcoMain::instance()->m_persionalMsgList;
    std::vector<userSystemMsg_t> messages(stored.rbegin(), stored.rend());
    std::ranges::stable_sort(messages, std::greater(), &userSystemMsg_t::time);
    return messages;
}

// Personal messages show month and day; a notice gets no date label.
Node* addRow(const userSystemMsg_t& message, bool isNotice, Node* list)
{
    const LayoutFile layout(kLayout);
    Node* const row = layout.node("ItemNode", list);
    layout.sprite("ItemBGLeft", row);
    layout.sprite("ItemBGRight", row);
    layout.sprite("MsgIogo", row)->setFrame(isNotice ? "message/img_lala.png" : "message/img_mail_off.png");
    layout.label("MsgContent", message.text, row);
    if (!isNotice)
        layout.label("MsgData", localizedFormat("str_format_month_day", message.month, message.day), row);
    return row;
}

} // namespace

bool CTexasMessage::init()
{
    usePack("SubPack/message");
    const LayoutFile layout(kLayout);
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("SubBG", centre));
    layout.sprite("SubTitle", centre)->setTexture(Localized_Subtitle_Font(kMessagesTitle));
    layout.caption("TitleText", "str_hall_message_title", centre);
    layout.button("CloseBtn", onTap([this] { close(); }), centre);

    const auto flip = [this] {
        m_showsNotices = !m_showsNotices;
        UpdateTitleSwitch();
    };
    m_switch = layout.button("SwitchBtn", onTap(flip, press::kPlain), centre);
    m_personalTitle = layout.caption("PersionalMsgText", "str_hall_message_titleMessage", m_switch);
    m_noticeTitle = layout.caption("SysMsgText", "str_hall_message_titleNotice", m_switch);
    m_list = layout.scrollView("ContentScrollView", centre);
    m_list->setScrollBarEnabled(false);
    m_emptyTip = layout.label("NoMessageTip", centre);
    layout.sprite("NoMessagePicture", m_emptyTip);
    UpdateTitleSwitch();
    m_news.listen([this](protocol::News news) {
        // While the personal messages are shown nothing needs redrawing, as the next flip reads
        // the notices again.
        if (news == protocol::News::Notices && m_showsNotices)
            UpdateTitleSwitch();
    });
    return true;
}

void CTexasMessage::UpdateTitleSwitch()
{
    setButtonFrame(m_switch, m_showsNotices ? "message/switch_right.png" : "message/switch_left.png");
    m_personalTitle->setColor(m_showsNotices ? kOtherTitleColor : kWhite);
    m_noticeTitle->setColor(m_showsNotices ? kWhite : kOtherTitleColor);

    const auto messages = m_showsNotices ? CZelcoMain::instance()->m_systemMsgList : personalMessagesNewestFirst();
    kMessageRows.fill(m_list, messages.size(),
                      [&](std::size_t index) { return addRow(messages[index], m_showsNotices, m_list); });
    // The notices are the server's, and until they have come the list waits rather than says there are none.
    const bool isWaiting = m_showsNotices && !CZelcoMain::instance()->m_hasSystemMessages;
    // An empty list has two meanings: notices not yet received show the spinner, while any other
    // empty list shows the tip.
    m_emptyTip->setVisible(messages.empty() && !isWaiting);
    Node* const centre = m_emptyTip->getParent();
    // Taken away on each redraw before one may be added, so spinners do not pile up.
    removeLoadingSpinner(centre);
    if (isWaiting)
        addLoadingSpinner(centre, m_emptyTip->getPosition());
    m_emptyTip->setText(LocalizedIt(m_showsNotices ? "str_hall_message_NoticeTips" : "str_hall_message_MessageTips"));
}
