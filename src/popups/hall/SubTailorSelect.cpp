/*
 * Lets the player pick one part of the table's look: room background, table, hand view or card
 * back. After init() the opener calls one of the Load methods, which builds that picker under
 * m_centre. Three of them share loadPages(), with a page for each choice, while the card backs use
 * a list with ticks. Every choice ends in pick(), which changes the controller's field, saves it
 * and tells the opener.
 */
#include "popups/hall/SubTailorSelect.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "ui/Screen.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kLayout = "PersionalTailor.json";
constexpr int kRooms = 6;
constexpr int kTables = 6;
constexpr float kIndicatorHeight = 30;
constexpr Rgb kCurrentDotColor{255, 217, 107};
/// Both by choice, from 1.
constexpr std::array kCardBackButtons{"PokerBuleBtn", "PokerRedBtn", "PokerGoldBtn"};
constexpr std::array kHandPictures{"preview/myTexasRight.png", "preview/myTexasLeft.png", "preview/myTexasMiddle.png"};

void showCardBackTick(const Node* list)
{
    // The number rises once per button, inside the comparison, so exactly the button whose number
    // equals m_tailorPoker shows its tick.
    for (int choice = 1; const char* const name : kCardBackButtons) {
        Node* const tick = list->findDescendant(name)->getChildByName("PokerSelectGou");
        tick->setVisible(choice++ == CZelcoMain::instance()->m_tailorPoker);
    }
}

} // namespace

/// A picker with a page for each choice.
struct CSubTailorSelect::Pages {
    const char* background;
    const char* view;
    int count;
    // A pointer to member names the field without an object, so loadPages() can read and write a
    // different field of the controller for each picker.
    int TableLook::*choice;
    const char* key;
};

bool CSubTailorSelect::init()
{
    // Not usePack(): the popup underneath may still need these frames.
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/preview");
    // The Load methods add to this node, so they need init() to have run.
    m_centre = LayoutFile(kLayout).node("CenterNode", this);
    return true;
}

void CSubTailorSelect::LoadRoomBG()
{
    loadPages(
        {"BGSelectorNewBG", "BGPageView", kRooms, &TableLook::m_tailorBackGround, setting::kTailorBackGround},
        [](const LayoutFile& layout, Node* page, int choice) {
            layout.sprite("RoomBgSpriteNew", page)->setTexture(fmt::format("Image/preview/bg_preview_{}.jpg", choice));
        });
}

void CSubTailorSelect::LoadTablePreview()
{
    loadPages({"TableSelectorNewBG", "TablePageView", kTables, &TableLook::m_tailorTable, setting::kTailorTable},
              [](const LayoutFile& layout, Node* page, int choice) {
                  for (const char* const half : {"TableBGItemLeftLayout", "TableBGItemRightLayout"})
                      layout.sprite(half, page)->setFrame(fmt::format("preview/table_preview_{}.png", choice));
              });
}

void CSubTailorSelect::LoadTexasView()
{
    loadPages(
        {"ViewSelectorNewBG", "ViewPageView", kHandPictures.size(), &TableLook::m_tailorMyView, setting::kTailorMyView},
        [](const LayoutFile& layout, Node* page, int choice) {
            // Choices count from 1 and the array from 0: choice 1 takes the first picture.
            layout.sprite("ViewSelectSprite", page)->setFrame(kHandPictures[choice - 1]);
        });
}

void CSubTailorSelect::loadPages(const Pages& pages, const PageBuilder& buildPage)
{
    const LayoutFile layout(kLayout);
    Node* const background = layout.image(pages.background, m_centre);
    closeOnTouchOutside(background);
    PageView* const view = layout.pageView(pages.view, background);
    view->setIndicatorPicture("preview/icon_diaan.png", ImageSource::Frame);
    view->setIndicatorColor(kCurrentDotColor);
    const Size size = view->getContentSize();
    for (int choice = 1; choice <= pages.count; ++choice) {
        Panel* const page = Panel::create();
        // Leaves a strip 30 high for the page dots.
        page->setContentSize({size.width, size.height - kIndicatorHeight});
        view->addChild(page);
        buildPage(layout, page, choice);
    }

    // Refers to a field of the controller, not to a local, so the turn callback may keep using it
    // after this method returns.
    int& choice = CZelcoMain::instance()->*pages.choice;
    // Jumps before the callback is set, so showing the stored choice is not taken for a new one.
    // Choice 3 opens page 2, and turning on to page 3 picks 4.
    view->jumpToPage(choice - 1);
    view->setTurnCallback(
        [this, &choice, key = pages.key](PageView* turned) { pick(choice, key, turned->getCurrentPage() + 1); });
    // The arrows only scroll; the choice itself changes through the turn callback.
    layout.button("PagePrevBtn", onTap([view] { view->scrollToPage(view->getCurrentPage() - 1); }), background);
    layout.button("PageNextBtn", onTap([view] { view->scrollToPage(view->getCurrentPage() + 1); }), background);
}

void CSubTailorSelect::LoadPokerView()
{
    const LayoutFile layout(kLayout);
    Node* const background = layout.image("PokerSelectorBG", m_centre);
    closeOnTouchOutside(background);
    ScrollView* const list = layout.scrollView("PokerSelectorScrollView", background);
    list->setScrollBarEnabled(false);
    for (int choice = 1; const char* const name : kCardBackButtons) {
        // Each button captures its own copy of the number before it rises, so the three carry 1, 2
        // and 3.
        const auto choose = [this, list, choice = choice++] {
            pick(CZelcoMain::instance()->m_tailorPoker, setting::kTailorPoker, choice);
            showCardBackTick(list);
        };
        layout.sprite("PokerSelectGou", layout.button(name, onTap(choose, {.shade = 235}), list));
    }
    // Only after the loop, because it looks up the tick of every button.
    showCardBackTick(list);
}

// Returning to the value already held neither saves nor calls back.
void CSubTailorSelect::pick(int& choice, const char* key, int value)
{
    if (choice == value)
        return;
    choice = value;
    DrUserDefault::getInstance()->setIntegerForKey(key, value);
    if (m_pickCallback)
        m_pickCallback();
}

// The opener is told first, while the popup has not yet started to close.
void CSubTailorSelect::close()
{
    if (m_dismissCallback)
        m_dismissCallback();
    CPopuLayer::close();
}
