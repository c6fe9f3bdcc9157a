#pragma once

#include "app/GameCodes.h"
#include "engine/widgets/EditBox.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Button;
}

class LayoutFile;

/// The board on which a new visitor chooses a nickname, a sex and a head before the first login. It covers the login
/// scene, whose child it is, and writes the choices straight into the own player's record.
class CVisitorLogin : public CPopuLayer, private engine::EditBoxDelegate {
public:
    static CVisitorLogin* create() { return createPopup<CVisitorLogin>(); }

    bool init() override;

private:
    struct SexChoice {
        engine::Button* button = nullptr;
        engine::Node* mark = nullptr;
    };

    bool addHead(const LayoutFile& layout);
    bool addSexChoices(const LayoutFile& layout);
    bool addNickname(const LayoutFile& layout);

    void playShowAnim();
    void playHideAnim(NextScene next);
    void OnVisitorBoardHidden();
    void OnBtnCallBack();

    void OnChangeHeaderCallBack();
    void UpdateUserHeaderImg();
    void UpdateUserSex(int sex);

    void AnimDiceOne(int face);
    void OnDiceRollFinished(int face);
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::Node* m_board = nullptr;
    engine::Node* m_headPlace = nullptr;
    engine::Node* m_head = nullptr;
    SexChoice m_female;
    SexChoice m_male;
    engine::EditBox* m_nickname = nullptr;
    engine::Button* m_diceButton = nullptr;
    engine::Sprite* m_dice = nullptr;
};
