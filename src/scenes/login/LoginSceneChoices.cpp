/*
 * Builds the login choices, slides them in and out, and turns a tap into the controller's next
 * scene. LoadSetting creates the parts, and addChoice keeps each with its home position and slide
 * in m_choices, which the column shift and both animations walk through. A way in that leaves the
 * scene sets m_nextScene first and then calls playHideAnim; once the slides are over,
 * OnLoginButtonsHidden logs in if the lobby is next and reports to the controller. Area choice and
 * phone login open popups instead, and the scene stays.
 */
#include "scenes/login/LoginScene.h"

#include "app/GameEngine.h"
#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "scenes/login/PhoneLogin.h"
#include "scenes/login/ServerEreaSelect.h"
#include "scenes/login/VisitorLogin.h"
#include "ui/Screen.h"
#include "ui/widgets/Slides.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kLogoZOrder = 1;
constexpr int kHostessZOrder = 2;
constexpr int kAreaMaskAlpha = 28;

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.15f;
constexpr int kButtonTravel = 688;

constexpr float kColumnBesideHostess = 218;
constexpr float kNarrowScreenLift = 100;

constexpr const char* kVisitorBoard = "VisitorBoard";
constexpr const char* kChineseHostess = "GirlSprite";
constexpr const char* kSouthEastHostess = "GirlSprite_tl";
constexpr const char* kWesternHostess = "GirlSprite_de";

// Areas without a case of their own get the western hostess. The names are both layout entries and
// the node names by which UpdateKaiGuan removes them.
std::string_view hostessOf(CountryArea area)
{
    switch (area) {
    case CountryArea::China:
    case CountryArea::HongKong:
    case CountryArea::Macao:
    case CountryArea::Taiwan: return kChineseHostess;
    case CountryArea::Thailand:
    case CountryArea::Vietnam: return kSouthEastHostess;
    default: return kWesternHostess;
    }
}

bool speaksChinese()
{
    const Language language = g_pGameEngine->GetLaguageCode();
    return language == Language::SimplifiedChinese || language == Language::TraditionalChinese;
}

} // namespace

void CLoginScene::LoadSetting()
{
    for (const char* pack : {"SubPack/login", "logo", "SubPack/setting"})
        CPackTextureMgr::instance()->LoadPackTexture(pack);
    if (m_background)
        m_background->setTexture("UI/UISmall/MainScene/LoginScene/bg_laga.jpg");
    removeChildByName("LogoFire");

    addLogo();
    addButtons();
    // Comes after addButtons, because it shifts the parts registered there, and before
    // playShowAnim, so that the entrance already aims at the final places.
    UpdateKaiGuan();
    playShowAnim();
}

void CLoginScene::addChoice(Node* node, Slide slide)
{
    // A part that is missing from the layout is skipped, so callers may pass null and the
    // animations need no check.
    if (!node)
        return;
    // Lets the captions and pictures under the node fade along with it.
    node->setCascadeOpacity(true);
    // The position at this moment becomes the home, so a part must be in its place before it is
    // registered.
    m_choices.push_back({node, node->getPosition(), slide});
}

void CLoginScene::addLogo()
{
    Node* const top = layout().node("TopNode", this);
    if (!top)
        return;
    top->setZOrder(kLogoZOrder);
    layout().sprite("LogoCrest", top);
    CZelcoMain::PlayQvTexasAnim(layout().sprite("LogoIcon", top));
    addChoice(top, {.dy = 148, .delay = 0.2f});
}

void CLoginScene::addButtons()
{
    const auto addButton = [this](const char* name, void (CLoginScene::*handler)()) {
        const auto action = [this, handler] {
            // Checked at the tap, not when the button is made, so one flag silences all the
            // buttons during the exit.
            if (!m_leaving)
                (this->*handler)();
        };
        return layout().button(name, onTap(action, press::kGrowAndDarken), m_centre);
    };

    Button* const area = addButton("SwitchServer", &CLoginScene::OnSelectServerEreaLogin);
    layout().caption("SelectServer", "str_select_server_area", area);
    // With no areas to choose from the button is only hidden; it is still registered and slides
    // unseen.
    if (area)
        area->setVisible(!CZelcoMain::instance()->m_serverAreas.empty());
    // Outside the column, so it keeps its place when the hostess appears.
    addChoice(area, {.dx = 488, .inColumn = false});

    Button* const guest = addButton("VisitorLoginBtn", &CLoginScene::OnGuestLogin);
    layout().caption("GuessBtnLabel", "str_login_account_type_visitor", guest);
    addChoice(guest, {.dx = kButtonTravel, .delay = 0.25f});

    Button* account = nullptr;
    // One account button is made: phone login in mainland China, Facebook everywhere else.
    if (g_pGameEngine->GetCountryAreaCode() == CountryArea::China) {
        account = addButton("QvLoginBtn", &CLoginScene::OnPhoneLogin);
        layout().caption("QvBtnLabel", "str_login_account_type_Mobile", account);
        // The phone button takes the place that the layout gives to the Facebook button, and must
        // do so before addChoice records its home.
        if (account)
            account->setPosition(layout().position("FBLoginBtn"));
    } else {
        account = addButton("FBLoginBtn", &CLoginScene::facebookAuth);
        layout().caption("FBBtnLabel", "str_login_account_type_social", account);
        if (account && speaksChinese())
            setButtonFrame(account, "login/btn_fb2.png");
    }
    addChoice(account, {.dx = kButtonTravel, .delay = 0.35f});
    addChoice(layout().sprite("SplitLine", m_centre), {.dx = kButtonTravel, .delay = 0.3f});
}

void CLoginScene::UpdateKaiGuan()
{
    // Nothing is lost by returning: LoadSetting calls this again after the loading.
    if (m_loading)
        return;
    // Which hostess is on screen is not remembered, so all three names are tried. Removing first
    // also keeps a repeated update from adding her twice.
    for (const char* name : {kChineseHostess, kSouthEastHostess, kWesternHostess})
        removeChildByName(name);

    const bool showsHostess = CZelcoMain::instance()->isFeatureOn(Feature::Hostess);
    if (showsHostess)
        addHostess();
    moveColumnTo(showsHostess ? kColumnBesideHostess : 0);
}

void CLoginScene::addHostess()
{
    const std::string name(hostessOf(g_pGameEngine->GetCountryAreaCode()));
    Sprite* const hostess = layout().sprite(name, this);
    if (!hostess)
        return;
    hostess->setZOrder(kHostessZOrder);
    // The lift scales with the screen and the result loses its fraction: from y = 240 with a
    // ratioY of 1.25 it is 240 + 125 = 365.
    if (name == kChineseHostess && g_display.aspectBelow1_4)
        hostess->setPositionY(std::trunc(hostess->getPosition().y + kNarrowScreenLift * g_display.ratioY));
}

void CLoginScene::moveColumnTo(float x)
{
    // By the difference, which also holds in the middle of a slide.
    const Vec2 shift{x - std::exchange(m_columnX, x), 0};
    // Turning the hostess on shifts by 218, a repeated on by 0, and turning her off by -218. The
    // home moves along, so the next entrance ends at the right place.
    for (Choice& choice : m_choices) {
        if (choice.slide.inColumn) {
            choice.home = choice.home + shift;
            choice.node->setPosition(choice.node->getPosition() + shift);
        }
    }
}

// The slides are shorter than a wide screen, so the choices fade as well.

void CLoginScene::playShowAnim()
{
    // Makes the buttons work again when the choices return after an exit.
    m_leaving = false;
    for (const auto& [node, home, slide] : m_choices) {
        // An earlier exit leaves the node displaced, so each entrance starts from its home.
        node->setPosition(home);
        (slide.inColumn ? MoveSpriteOut : MoveSpriteOutLine)(node, slide.dx, slide.dy, slide.delay, kShowSeconds, {});
        // Keeps the part unseen during its delay. The account button, with a delay of 0.35, begins
        // to fade in then and is opaque at 0.5 seconds.
        node->setOpacity(0);
        node->runAction(act::sequence(act::delay(slide.delay), act::fadeIn(kFadeSeconds)));
    }
}

void CLoginScene::playHideAnim()
{
    // Only the first call gets through, so one exit starts one preload and one login.
    if (std::exchange(m_leaving, true))
        return;
    CZelcoMain::instance()->PreLoadSceneResource(false);
    for (const auto& [node, home, slide] : m_choices) {
        (slide.inColumn ? MoveSpriteIn : MoveSpriteInLine)(node, slide.dx, slide.dy, 0, kHideSeconds, {});
        // The fade fills the last half of the slide, from 0.15 to 0.3 seconds, and both end
        // together.
        node->runAction(act::sequence(act::delay(kHideSeconds - kFadeSeconds), act::fadeOut(kFadeSeconds)));
    }
    // The scene runs the timer itself, so the exit is reported once and does not depend on which
    // choices exist.
    runAction(act::sequence(act::delay(kHideSeconds), act::call([this] { OnLoginButtonsHidden(); })));
}

void CLoginScene::OnLoginButtonsHidden()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    // The visitor board logs nobody in at this point. For the lobby, m_justAuthorised tells an
    // exit begun by authCallback from one begun by the guest button.
    if (controller.m_nextScene == NextScene::SumHall)
        controller.LoginGameByType(m_justAuthorised ? LoginType::Facebook : LoginType::Visitor);
    controller.PreLoadedAnimCallBack();
}

void CLoginScene::showVisitorBoard()
{
    CVisitorLogin* const board = getChildByName(kVisitorBoard) ? nullptr : CVisitorLogin::create();
    if (!board)
        return;
    board->setName(kVisitorBoard);
    addChild(board, popupZ::kNormal);
}

void CLoginScene::OnSelectServerEreaLogin()
{
    openPopup(CServerEreaSelect::create(), popupZ::kNormal, Entrance::Growing, kAreaMaskAlpha);
}

void CLoginScene::OnPhoneLogin()
{
    openPopup(CPhoneLogin::create(), popupZ::kNormal, Entrance::Growing);
}

void CLoginScene::OnGuestLogin()
{
    // Any value but zero leads to the visitor board first; zero goes straight to the lobby.
    const bool isFirst = DrUserDefault::getInstance()->getIntegerForKey(setting::kIsFirstLogin) != 0;
    CZelcoMain::instance()->m_nextScene = isFirst ? NextScene::VisitorBoard : NextScene::SumHall;
    playHideAnim();
}
