/*
 * Lays out the two choices and leads the chosen one on to the next scene. A tap runs choose, which
 * stores the room type and the next scene, and then playHideAnim, which starts the preload and
 * slides both buttons out. The popup must stay until the slides end, because the controller is
 * told of the exit by the end of one of them.
 */
#include "scenes/lobby/TexasChooseGame.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "scenes/lobby/LobbyParts.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"
#include "ui/widgets/Slides.h"

#include <fmt/format.h>

using namespace engine;

bool CTexasChooseGame::init()
{
    if (!initWithColor(withAlpha(kBlack)))
        return false;
    setName(popupName::kChooseGame);
    const LayoutFile layout("ChooseGameScene.json");
    Node* const centre = layout.node("CenterNode", this);
    m_background = layout.sprite("ChooseGameBG", centre);
    releaseTextureOnCleanup(m_background);
    layout.sprite("ChooseGameLogo", centre);

    m_chipButton = addChoice(layout, "ChipsTexas", RoomType::Chips, "texas_font_blue");
    layout.sprite("ChipsLogo", m_chipButton);
    m_diamondButton = addChoice(layout, "DiamonTexas", RoomType::Diamonds, "texas_font");
    layout.sprite("DiamonLogo", m_diamondButton);
    layout.caption("DiamonText", "str_gamehall_exchange_tip", m_diamondButton)
        ->setVisible(lobby::isDiamondExchangeOn());
    return true;
}

Button* CTexasChooseGame::addChoice(const LayoutFile& layout, const std::string& name, RoomType type,
                                    const char* caption)
{
    // The button goes beside the background, under the centre node, so init must set m_background
    // before the first call.
    Button* const button =
        layout.button(name, onTap([this, type] { choose(type); }, press::kGrowSlightly), m_background->getParent());
    lobby::AddBtnEffect(button, "XZAN", type == RoomType::Chips ? "1" : "2");

    // Simplified Chinese takes the caption picture from ZH, every other language from EN: a chip
    // caption is then EN/Font/texas_font_blue.png.
    const char* const folder = currentLanguage() == Language::SimplifiedChinese ? "ZH" : "EN";
    layout.sprite(name + "Font", button)->setFrame(fmt::format("{}/Font/{}.png", folder, caption));
    return button;
}

void CTexasChooseGame::onTouchEnded(const Touch& touch)
{
    if (m_background->containsWorldPoint(touch.location))
        DismissItCallBack(this);
}

void CTexasChooseGame::choose(RoomType type)
{
    g_RoomConfig.m_roomType = type;
    CZelcoMain::instance()->m_nextScene = NextScene::GameHall;
    playHideAnim();
}

void CTexasChooseGame::playHideAnim()
{
    constexpr int kTravel = 628;

    // A touch on the background would remove the popup, and with it the slide that the controller waits for.
    addTouchShield(this);
    CZelcoMain::instance()->PreLoadSceneResource(false);
    // Both slides last kExitSeconds, so a callback on one of them is enough; a second would report
    // the same exit twice.
    MoveSpriteInLine(m_chipButton, -kTravel, 0, 0, lobby::kExitSeconds,
                     [] { CZelcoMain::instance()->PreLoadedAnimCallBack(); });
    MoveSpriteInLine(m_diamondButton, kTravel, 0, 0, lobby::kExitSeconds);
}
