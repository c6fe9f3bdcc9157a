#include "scenes/login/VisitorLogin.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/hall/AlterScene.h"
#include "popups/hall/ProfileRules.h"
#include "scenes/login/LoginScene.h"
#include "support/Random.h"
#include "ui/Screen.h"
#include "ui/widgets/Slides.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHeadZOrder = 100;
constexpr int kHeadBadgeZOrder = 102;
constexpr int kHeadButtonZOrder = 200;
constexpr int kDiceZOrder = 2;

constexpr int kTravel = 888;
constexpr float kShowDelay = 0.2f;
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.3f;

constexpr Rgb kNicknameColor{231, 223, 235};

constexpr int kDiceFaces = 6;
constexpr float kDiceFrameSeconds = 1.0f / 30;

std::string diceFrame(int face)
{
    return fmt::format("dice/dice_{}.png", face);
}

} // namespace

bool CVisitorLogin::init()
{
    initWithColor(withAlpha(kBlack));
    usePack("SubPack/VisitorLogin");
    usePack("SubPack/dice");

    const LayoutFile layout("VisitorLoginBoard.json");
    releaseTextureOnCleanup(layout.sprite("VisitorBG", this));
    layout.button("CloseBtn", onTap([this] { playHideAnim(NextScene::None); }), layout.node("RightTopNode", this));
    m_board = layout.node("VisitorLoginNode", this);
    layout.image("BoardPanel", m_board);
    layout.caption("BoardTitle", "str_visitorlogin_title", m_board);
    if (!m_board || !addHead(layout) || !addSexChoices(layout) || !addNickname(layout))
        return false;
    layout.button("SureBtn", "str_visitorlogin_start", onTap([this] { OnBtnCallBack(); }, press::kDarken), m_board);

    UpdateUserHeaderImg();
    UpdateUserSex(kSexFemale);
    playShowAnim();
    return true;
}

bool CVisitorLogin::addHead(const LayoutFile& layout)
{
    layout.sprite("HeaderRing", m_board);
    m_headPlace = layout.sprite("UserHeader", m_board);
    layout.caption("ChangeHeaderString", "str_change_user_header", m_board);
    Node* const badge = layout.sprite("ChangeHeaderLogo", m_board);

    // The button is only a place to tap, so the head shows the press.
    const auto tintHead = [this](Rgb color) {
        if (m_head)
            m_head->setColor(color);
    };
    const auto choose = onTap([this] { OnChangeHeaderCallBack(); }, press::kDarken);
    Button* const button = layout.button("ChangeHeaderBtn", alsoTinting(choose, tintHead), m_board);
    if (!m_headPlace || !badge || !button)
        return false;

    badge->setZOrder(kHeadBadgeZOrder);
    button->setZOrder(kHeadButtonZOrder);
    button->setOpacity(0);
    return true;
}

bool CVisitorLogin::addSexChoices(const LayoutFile& layout)
{
    const auto add = [&](const std::string& name, int sex) {
        const auto choose = [this, sex] { UpdateUserSex(sex); };
        return SexChoice{.button = layout.button(name + "Btn", onTap(choose, press::kDarken), m_board),
                         .mark = layout.sprite(name + "Check", m_board)};
    };
    m_female = add("Female", kSexFemale);
    m_male = add("Male", kSexMale);
    return m_female.button && m_female.mark && m_male.button && m_male.mark;
}

bool CVisitorLogin::addNickname(const LayoutFile& layout)
{
    Node* const field = layout.sprite("NickNameBG", m_board);
    m_nickname = layout.editBox("NickNameInput", m_board);
    const auto roll = [this] { AnimDiceOne(support::Random::between(1, kDiceFaces)); };
    m_diceButton = layout.button("ShaiZi", onTap(roll, press::kDarken), field);
    if (!field || !m_nickname || !m_diceButton)
        return false;

    m_nickname->setPlaceholder(LocalizedIt("str_visitorlogin_input_name"));
    m_nickname->setFontColor(kNicknameColor);
    m_nickname->setMaxLength(kLongestNickname);
    m_nickname->setDelegate(this);
    return true;
}

void CVisitorLogin::playShowAnim()
{
    MoveSpriteOut(m_board, kTravel, 0, kShowDelay, kShowSeconds);
    m_board->runAction(act::sequence(act::hide(), act::delay(kShowDelay), act::show()));
}

void CVisitorLogin::playHideAnim(NextScene next)
{
    addTouchShield(this);
    CZelcoMain::instance()->m_nextScene = next;
    CZelcoMain::instance()->PreLoadSceneResource(false);
    MoveSpriteIn(m_board, kTravel, 0, 0, kHideSeconds, [this] { OnVisitorBoardHidden(); });
}

void CVisitorLogin::OnVisitorBoardHidden()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    m_board->setVisible(false);
    if (controller.m_nextScene == NextScene::None) {
        if (auto* const scene = dynamic_cast<CLoginScene*>(getParent()))
            scene->playShowAnim();
        DismissItCallBack(this);
    } else if (controller.m_nextScene == NextScene::SumHall) {
        controller.m_firstProfile = {g_MyUserData->getNickName(), g_MyUserData->GetSex(), g_MyUserData->getHeaderID()};
        controller.forgetLastLogin();
        controller.LoginGameByType(LoginType::Visitor);
    }
    controller.PreLoadedAnimCallBack();
}

void CVisitorLogin::OnBtnCallBack()
{
    if (g_MyUserData->getNickName().empty())
        showTip("str_visitorlogin_input_name");
    else
        playHideAnim(NextScene::SumHall);
}

void CVisitorLogin::OnChangeHeaderCallBack()
{
    CAlterScene* const popup = CAlterScene::create();
    popup->SetCallBack([board = Ref<CVisitorLogin>(this)] { board->UpdateUserHeaderImg(); });
    popup->SetAlterType(CAlterScene::Mode::LocalOnly);
    openPopup(popup, popupZ::kHigh, Entrance::Growing, 0);
}

void CVisitorLogin::UpdateUserHeaderImg()
{
    m_board->removeChild(m_head);
    m_head = addHeadAt(m_headPlace, *g_MyUserData);
    if (m_head) {
        m_head->setName("VisitorCirHeader");
        m_head->setZOrder(kHeadZOrder);
    }
}

void CVisitorLogin::UpdateUserSex(int sex)
{
    g_MyUserData->SetSex(sex);
    const auto show = [](const SexChoice& choice, const char* name, bool chosen) {
        setButtonFrame(choice.button, fmt::format("VisitorLogin/{}_{}.png", name, chosen ? "check" : "uncheck"));
        choice.mark->setVisible(chosen);
    };
    show(m_female, "female", sex == kSexFemale);
    show(m_male, "male", sex != kSexFemale);
}

void CVisitorLogin::AnimDiceOne(int face)
{
    if (!m_dice) {
        m_dice = Sprite::create();
        m_dice->setPosition(m_diceButton->getPosition());
        m_dice->setScale(m_diceButton->getScale());
        m_diceButton->getParent()->addChild(m_dice, kDiceZOrder);
    }
    m_dice->setFrame(diceFrame(face));
    // Hidden, it takes no further tap until the dice has come to rest.
    m_diceButton->setVisible(false);

    Animation roll{.secondsPerFrame = kDiceFrameSeconds, .restoresFrame = true};
    for (int shown = 1; shown <= kDiceFaces; ++shown)
        roll.addFrame(diceFrame(shown));
    m_dice->runAction(
        act::sequence(act::animate(std::move(roll)), act::call([this, face] { OnDiceRollFinished(face); })));
}

void CVisitorLogin::OnDiceRollFinished(int face)
{
    m_diceButton->setVisible(true);
    const std::string name = LocalizedIt(fmt::format("str_visitorlogin_t_name{}", face));
    if (name.empty() || std::ssize(name) > kLongestNickname)
        return;
    g_MyUserData->setNickName(name);
    m_nickname->setText(name);
}

void CVisitorLogin::editBoxEditingDidEnd(EditBox* box)
{
    if (std::string name = box->getText(); !name.empty())
        g_MyUserData->setNickName(std::move(name));
}
