#pragma once

#include "engine/widgets/EditBox.h"
#include "popups/room/ChatRules.h"
#include "ui/widgets/PopuLayer.h"

#include <array>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

class CGameRoom;

/// The panel from which the player chats, sliding in from the left: pages of expressions, a list of quick phrases and a
/// field for free text. It shows no messages itself, closes after every send, and remembers nothing.
class CRoomChatBoard : public CPopuLayer, public engine::EditBoxDelegate {
public:
    static CRoomChatBoard* create() { return createPopup<CRoomChatBoard>(); }
    bool init() override;

    void SetRoom(CGameRoom* room) { m_room = room; }
    void ShowChat();
    /// Slides the board out and removes it.
    void HideChatAnim();
    /// Removes it at once.
    void HideChat();
    void close() override { HideChatAnim(); }

    void editBoxEditingDidEnd(engine::EditBox* box) override { m_inputText = box->getText(); }

private:
    struct Tab {
        engine::Button* button = nullptr;
        engine::Sprite* logo = nullptr;
        engine::Node* panel = nullptr;
        /// The start of the names of the logo's two frames.
        const char* logoFrame = nullptr;

        void setSelected(bool selected) const;
    };

    void InitView();
    void addTabs();
    void addPhrases();
    void addExpressions();
    void addInput();
    engine::Node* addPanel();
    float height() const;

    void selectTab(const Tab& tab);
    void InitFaceSelectBoard(int page);
    void loadPage(int page);

    void SendChatCallBackFunc(int phrase);
    void FaceItemSelectCallBackFunc(int expressionId);
    void SendInputMsg();

    CGameRoom* m_room = nullptr;
    engine::Node* m_board = nullptr;
    engine::Node* m_background = nullptr;
    Tab m_expressionTab;
    Tab m_phraseTab;
    std::array<engine::Button*, chat::kPageCount> m_pageButtons{};
    engine::ScrollView* m_expressions = nullptr;
    /// The field's text when editing last ended.
    std::string m_inputText;
};
