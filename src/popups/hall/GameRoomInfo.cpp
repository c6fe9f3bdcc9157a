/*
 * Shows the blinds and fees of the rooms, one level at a time, from the controller's m_roomTaxes.
 * A tab press leads to OnLeftBtnSelect(), which restyles all tabs, moves the arrow and has
 * LoadContent() refill the list. Levels count from 1, while the tab arrays count from 0. Each row
 * is built from the same layout file as the popup itself.
 */
#include "popups/hall/GameRoomInfo.h"

#include "app/ZelcoMain.h"
#include "ui/Screen.h"
#include "ui/widgets/RowList.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr const char* kLayout = "GameRoomTaxInfo.json";
/// By level, from 1.
constexpr std::array kTabNames{"FirstInfoBtn", "SecondInfoBtn", "ThirdInfoBtn", "DiamondInfoBtn"};
constexpr RowList kRows{{600, 448}, 108, 68, {88, 88}, 100};

struct TabLook {
    const char* picture;
    Size size;
    Rgb titleColor;
};

constexpr TabLook kNormalTab{"ComUI/btn_big_blue.png", {280, 118}, kWhite};
constexpr TabLook kSelectedTab{"ComUI/btn_big_yellow_down.png", {300, 138}, {58, 36, 0}};

// The selected tab differs in size as well as in picture and title colour, so all three are set on
// every change, also to bring the previous tab back to normal.
void show(const TabLook& look, Button* tab)
{
    setButtonFrame(tab, look.picture);
    tab->setContentSize(look.size);
    tab->getTitleLabel()->setColor(look.titleColor);
}

Node* addRow(const room_tax_info_t& room, Node* list)
{
    const LayoutFile layout(kLayout);
    Node* const row = layout.node("ItemGroup", list);
    const bool forChips = room.roomType == static_cast<int>(RoomType::Chips);
    // Keeps the doubling below within int: a negative blind becomes 0, and the upper limit
    // 1073741823 doubles to 2147483646, which still fits. A small blind of 50 gives a big blind of
    // 100.
    const int smallBlind = std::clamp(room.smallBlind, 0, std::numeric_limits<int>::max() / 2);
    const std::string bigBlind = wtoformatNumberBlind_label(2 * smallBlind);
    layout.sprite("ItemBG", row);
    layout.sprite("IconLogoUI", row)->setFrame(forChips ? "coin.png" : "common_diamond_icon.png");
    layout.label("TitleInfoTextBlind",
                 localizedFormat("str_gamehall_help_content_blind", wtoformatNumberBlind_label(smallBlind), bigBlind),
                 row);
    layout.label("TitleInfoTextTax", localizedFormat("str_gamehall_help_content_tax", bigBlind) + room.tax, row);
    return row;
}

} // namespace

bool CGameRoomInfo::init()
{
    setName("GameRoomInfo");
    usePack("SubPack/subView");
    const LayoutFile layout(kLayout);
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("CommonBG", centre));
    layout.image("SplitLineChui", centre);
    layout.button("CloseBtn", onTap([this] { close(); }, press::kCloseCross), centre);
    layout.caption("TitleText", "str_gamehall_help_title", centre);
    // The count comes from kTabNames, but m_tabs has a fixed size of 4 in the header, so a further
    // name needs a larger array there.
    for (int level = 1; level <= std::ssize(kTabNames); ++level) {
        // The tab that is already open returns before the sound. That is why the click is played
        // here and the button itself is given kSilent.
        const auto choose = [this, level] {
            if (level == m_level)
                return;
            playSound(Sound::Click);
            OnLeftBtnSelect(level);
        };
        m_tabs[level - 1] =
            layout.button(kTabNames[level - 1], fmt::format("str_gamehall_help_left_btn_name_{}", level),
                          onTap(choose, press::kSilent), centre);
    }
    m_arrow = layout.sprite("BigArrow", centre);
    m_list = layout.scrollView("TaxScrollView", centre);
    // Comes last because it uses the tabs, the arrow and the list. Calling it directly opens the
    // first level without a click.
    OnLeftBtnSelect(1);
    return true;
}

void CGameRoomInfo::OnLeftBtnSelect(int level)
{
    m_level = level;
    Button* const selected = m_tabs[level - 1];
    for (Button* const tab : m_tabs)
        show(tab == selected ? kSelectedTab : kNormalTab, tab);
    // Only the height changes, so the arrow keeps its column beside the tabs.
    m_arrow->setPositionY(selected->getPosition().y);
    LoadContent(level);
}

void CGameRoomInfo::LoadContent(int level)
{
    const auto& levels = CZelcoMain::instance()->m_roomTaxes;
    const auto found = levels.find(level);
    // A level without an entry gives zero rows. The row builder refers to local variables, so it
    // may be used only while this call runs.
    kRows.fill(m_list, found != levels.end() ? found->second.size() : 0,
               [&](std::size_t index) { return addRow(found->second[index], m_list); });
}
