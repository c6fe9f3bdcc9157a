#pragma once

#include "engine/widgets/EditBox.h"
#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

class LayoutFile;

namespace engine {
class Button;
class Label;
class RadioGroup;
} // namespace engine

/// The own profile: the player's record, with the nickname, the sex and the head picture to change. It also leads to
/// another account, and to binding a phone number. It hears of new balances, of the account's data and of the binding's
/// answer through the news.
class CTexasUserInfo : public CPopuLayer, public engine::EditBoxDelegate {
public:
    static CTexasUserInfo* create() { return createPopup<CTexasUserInfo>(); }

    bool init() override;

    /// Draws the head picture anew, here and in the lobby.
    void UpdateUserHeaderImg();

    void editBoxEditingDidEnd(engine::EditBox* box) override { UpdateUserName(box); }

private:
    void UpdateMoney();
    /// Shows the record again after the server has sent it: a change that never reached the server is undone here.
    void showAccount();
    /// The way of logging in, and the button that binds a phone where the account needs one, waiting while a binding
    /// is out.
    void showBinding();

    void buildRecord(const LayoutFile& layout);
    /// The level, the games won and lost, and the account's number.
    void showRecord();
    void buildHead(const LayoutFile& layout);
    void buildChoices(const LayoutFile& layout);
    void buildAccount(const LayoutFile& layout);

    void UpdateUserName(engine::EditBox* box);
    void SexRadioCallBack(int sex);
    void ChangeHeaderCallBack();
    void OnBindPhoneButton();

    engine::Node* m_centre = nullptr;
    engine::Label* m_money = nullptr;
    engine::Label* m_level = nullptr;
    engine::Label* m_winsAndLosses = nullptr;
    engine::Label* m_winRatio = nullptr;
    engine::Label* m_id = nullptr;
    engine::EditBox* m_nickname = nullptr;
    engine::RadioGroup* m_sexes = nullptr;
    engine::Sprite* m_headPlaceholder = nullptr;
    engine::Node* m_head = nullptr;
    engine::Label* m_loginType = nullptr;
    engine::Button* m_bind = nullptr;
    protocol::NewsListener m_news;
};
