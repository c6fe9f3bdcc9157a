#include "popups/room/RoomChatBoard.h"

#include "protocol/NetSystem.h"
#include "table/scene/GameRoom.h"
#include "table/scene/Interactions.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr Vec2 kOffScreen{-528, 0};

constexpr float kPanelWidth = 388;
constexpr float kTabHeight = 168;
constexpr float kTabGap = 3;
constexpr float kInputHeight = 112;
constexpr float kPageButtonsHeight = 90;
constexpr Rgb kOtherPageTint{150, 150, 150};

/// How a page lays out its expressions.
struct Grid {
    int items;
    int columns;
    int columnStep;
    float rowHeight;
    /// From the top of the page to the middle of its first row.
    int topGap;
    int shiftX;
    float pictureScale;

    constexpr int rows() const { return (items + columns - 1) / columns; }
};
constexpr Grid kGrids[chat::kPageCount] = {
    {16, 4, 96, 96, 52, 0, 1},
    {18, 4, 96, 96, 52, 0, 1.2f},
    {35, 3, 126, 60, 38, 8, 0.42f},
};
constexpr float kLeastPageHeight = 448;
constexpr int kFirstPage = 1;
constexpr float kStillButtonWidth = 96;

} // namespace

void CRoomChatBoard::Tab::setSelected(bool selected) const
{
    setButtonFrame(button, selected ? "dialogs/chat/room_chat_left_middle.png" : "dialogs/chat/room_chat_left_bg.png");
    logo->setFrame(std::string(logoFrame) + (selected ? "_select.png" : ".png"));
    panel->setVisible(selected);
}

bool CRoomChatBoard::init()
{
    usePack("SubPack/dialog_room_chat");
    // The board opens on the first page, and the others load their packs when they are turned to.
    usePack(chat::buttonPack(kFirstPage));
    for (int page = kFirstPage + 1; page <= chat::kPageCount; ++page)
        usePackLater(chat::buttonPack(page));
    InitView();
    return true;
}

void CRoomChatBoard::InitView()
{
    const LayoutFile layout = roomLayout();
    m_board = layout.node("ChatFunBoard", layout.node("LeftBottomNode", this));
    m_background = layout.image("RoomChatBG", m_board);
    closeOnTouchOutside(m_background);
    addTabs();
    addPhrases();
    addExpressions();
    addInput();
    layout.image("RoomChatBGCorner", m_background);

    selectTab(m_expressionTab);
    InitFaceSelectBoard(kFirstPage);
}

/// The layout may stretch the background, and the rest follows it.
float CRoomChatBoard::height() const
{
    return m_background->getContentSize().height * m_background->getScaleY();
}

Node* CRoomChatBoard::addPanel()
{
    Node* const panel = roomLayout().node("ChatMsgNode", m_board);
    panel->setPositionY(std::trunc(height() - m_background->getContentSize().height));
    return panel;
}

void CRoomChatBoard::addTabs()
{
    const LayoutFile layout = roomLayout();
    const auto addTab = [&](Tab& tab, const char* button, const char* logo, const char* logoFrame, float y) {
        tab.button = layout.button(button, onTap([this, &tab] { selectTab(tab); }, press::kPlain), m_board);
        tab.button->setPosition(0, y);
        tab.logo = layout.sprite(logo, tab.button);
        tab.logoFrame = logoFrame;
    };
    const float top = height() + m_background->getPosition().y;
    addTab(m_expressionTab, "FaceAnimBtn", "FaceAnimLogo", "dialogs/chat/room_chat_exp", top);
    layout.image("LeftSplitLine", m_board)->setPosition(0, top - kTabHeight);
    addTab(m_phraseTab, "ChatListBtn", "ChatAnimLogo", "dialogs/chat/room_chat_fast", top - kTabHeight - kTabGap);
}

void CRoomChatBoard::addPhrases()
{
    const LayoutFile layout = roomLayout();
    m_phraseTab.panel = addPanel();
    ListView* const list = layout.listView("ChatListView", m_phraseTab.panel);
    list->setScrollBarEnabled(false);
    list->setContentSize({kPanelWidth, std::trunc(height()) - kInputHeight});

    for (int phrase = 1, count = chat::phraseCount(); phrase <= count; ++phrase) {
        Panel* const row = layout.panel("ChatItemBG", list);
        layout.button("ChatItemBtn", onTap([this, phrase] { SendChatCallBackFunc(phrase); }, press::kPlain), row);
        layout.image("ChatItemDivide", row);
        layout.label("ChatItemText", chat::quickPhrase(phrase), row);
    }
}

void CRoomChatBoard::addExpressions()
{
    const LayoutFile layout = roomLayout();
    Node* const panel = m_expressionTab.panel = addPanel();
    layout.image("DivideLineExp", panel);
    m_expressions = layout.scrollView("FaceScrollView", panel);
    m_expressions->setContentSize({kPanelWidth, std::trunc(height()) - kInputHeight - kPageButtonsHeight});

    for (int page = 1; page <= chat::kPageCount; ++page) {
        const auto turn = onTap([this, page] { InitFaceSelectBoard(page); }, press::kPlain);
        m_pageButtons[page - 1] = layout.button("FaceBtnTop" + std::to_string(page), turn, panel);
    }
}

void CRoomChatBoard::addInput()
{
    const LayoutFile layout = roomLayout();
    layout.image("ChatBottomBG", m_board);
    layout.image("ChatInputBG", m_board);
    layout.button("ChatSendBtn", "str_help_feeBack_SendInfo", onTap([this] { SendInputMsg(); }, press::kPlain),
                  m_board);

    EditBox* const field = layout.editBox("EditTextField", m_board);
    field->setPlaceholder(LocalizedIt("str_chat_input_hint"));
    field->setMaxLength(chat::kMaxLength);
    field->setDelegate(this);
}

void CRoomChatBoard::selectTab(const Tab& tab)
{
    m_expressionTab.setSelected(&tab == &m_expressionTab);
    m_phraseTab.setSelected(&tab == &m_phraseTab);
}

void CRoomChatBoard::InitFaceSelectBoard(int page)
{
    for (Button* const button : m_pageButtons)
        button->setColor(kOtherPageTint);
    m_pageButtons[page - 1]->setColor(kWhite);
    loadPage(page);
}

void CRoomChatBoard::loadPage(int page)
{
    // The table shows stills from the same pack, and may have unloaded it since the board opened.
    CPackTextureMgr::instance()->LoadPackTexture(chat::buttonPack(page));

    const LayoutFile layout = roomLayout();
    const Grid& grid = kGrids[page - 1];
    const float stretch = m_background->getScaleY();
    const int rowHeight = static_cast<int>(grid.rowHeight * stretch);
    const int pageHeight = std::max(grid.rows() * rowHeight, static_cast<int>(kLeastPageHeight * stretch));
    const Vec2 first = Vec2{layout.position("FaceInterBtn1").x, pageHeight} + Vec2{grid.shiftX, -grid.topGap};

    m_expressions->removeAllChildren();
    m_expressions->setInnerSize({kPanelWidth, pageHeight});
    for (int index = 0; index < grid.items; ++index) {
        const int id = chat::expressionId(page, index + 1);
        const auto send = onTap([this, id] { FaceItemSelectCallBackFunc(id); }, press::kPlain);
        Button* const button = layout.button("FaceInterBtn1", send, m_expressions);
        button->setTag(id);
        button->setPosition(first + Vec2{index % grid.columns * grid.columnStep, -(index / grid.columns) * rowHeight});
        if (page == chat::kStillPage)
            button->setContentSize({kStillButtonWidth, rowHeight});

        Sprite* const picture = layout.sprite("FaceInterBtnLogo", button);
        picture->setFrame(chat::buttonFrame(chat::expressionNumber(page, index + 1)));
        picture->setScale(grid.pictureScale);
        picture->setPosition(button->getContentSize().center());
    }
}

void CRoomChatBoard::SendChatCallBackFunc(int phrase)
{
    CNetSystem::instance()->ReuqireUserChat(chat::quickPhrase(phrase), phrase);
    HideChatAnim();
}

void CRoomChatBoard::FaceItemSelectCallBackFunc(int expressionId)
{
    if (m_room)
        m_room->MyChatInteractive(expressionId, interaction::kDealer);
    HideChatAnim();
}

void CRoomChatBoard::SendInputMsg()
{
    if (m_inputText.empty())
        return showTip("str_room_chat_message_iput_empty");
    CNetSystem::instance()->ReuqireUserChat(m_inputText, chat::kFreeText);
    HideChatAnim();
}

void CRoomChatBoard::ShowChat()
{
    slideIn(kOffScreen);
}

void CRoomChatBoard::HideChatAnim()
{
    slideOut(kOffScreen, [this] { HideChat(); });
}

void CRoomChatBoard::HideChat()
{
    DismissItCallBack(this);
}
