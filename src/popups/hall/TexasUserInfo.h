#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/widgets/PopuLayer.h"

class LayoutFile;

/// The own profile: the player's record as it stands when the popup opens, with the nickname, the sex and the head
/// picture to change. It also leads to another account, and to binding a phone number.
class CTexasUserInfo : public CPopuLayer, public engine::EditBoxDelegate {
public:
    static CTexasUserInfo* create() { return createPopup<CTexasUserInfo>(); }

    bool init() override;

    /// Draws the head picture anew, here and in the lobby.
    void UpdateUserHeaderImg();

    void editBoxEditingDidEnd(engine::EditBox* box) override { UpdateUserName(box); }

private:
    void buildRecord(const LayoutFile& layout);
    void buildHead(const LayoutFile& layout);
    void buildChoices(const LayoutFile& layout);
    void buildAccount(const LayoutFile& layout);

    void UpdateUserName(engine::EditBox* box);
    void SexRadioCallBack(int sex);
    void ChangeHeaderCallBack();
    void OnBindPhoneButton();

    engine::Node* m_centre = nullptr;
    engine::Sprite* m_headPlaceholder = nullptr;
    engine::Node* m_head = nullptr;
};
