#include "popups/hall/TexasMessage.h"

#include "app/ZelcoMain.h"
#include "popups/hall/HallParts.h"
#include "ui/Screen.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kLayout = "MessagePopu.json";
constexpr int kMessagesTitle = 2;
constexpr Rgb kOtherTitleColor{163, 128, 179};
constexpr RowList kRows{{1052, 488}, 130, 88, {525, 68}, 130};

std::vector<userSystemMsg_t> personalMessagesNewestFirst()
{
    const auto& stored = CZelcoMain::instance()->m_persionalMsgList;
    std::vector<userSystemMsg_t> messages(stored.rbegin(), stored.rend());
    std::ranges::stable_sort(messages, std::greater(), &userSystemMsg_t::time);
    return messages;
}

void loadRows(const std::vector<userSystemMsg_t>& messages, bool areNotices, ScrollView* list)
{
    const LayoutFile layout(kLayout);
    list->removeAllChildren();
    list->setInnerSize(kRows.innerSize(messages.size()));
    for (std::size_t index = 0; index < messages.size(); ++index) {
        const userSystemMsg_t& message = messages[index];
        Node* const row = layout.node("ItemNode", list);
        row->setPosition(kRows.place(index, messages.size()));
        layout.sprite("ItemBGLeft", row);
        layout.sprite("ItemBGRight", row);
        layout.sprite("MsgIogo", row)->setFrame(areNotices ? "message/img_lala.png" : "message/img_mail_off.png");
        layout.label("MsgContent", message.text, row);
        if (!areNotices)
            layout.label("MsgData", localizedFormat("str_format_month_day", message.month, message.day), row);
    }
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
    return true;
}

void CTexasMessage::UpdateTitleSwitch()
{
    const char* const picture = m_showsNotices ? "message/switch_right.png" : "message/switch_left.png";
    m_switch->setPictures(picture, picture, {}, ImageSource::Frame);
    m_personalTitle->setColor(m_showsNotices ? kOtherTitleColor : kWhite);
    m_noticeTitle->setColor(m_showsNotices ? kWhite : kOtherTitleColor);

    const auto messages = m_showsNotices ? CZelcoMain::instance()->m_systemMsgList : personalMessagesNewestFirst();
    loadRows(messages, m_showsNotices, m_list);
    m_emptyTip->setVisible(messages.empty());
    m_emptyTip->setText(LocalizedIt(m_showsNotices ? "str_hall_message_NoticeTips" : "str_hall_message_MessageTips"));
}
