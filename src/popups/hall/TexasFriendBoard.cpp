/*
 * Builds the whole friends panel at once and afterwards switches between its parts by visibility.
 * Tabs are known by their index in kTabs: a tap passes it to SelectBoard, which recolours the
 * titles, slides the marker and shows either the shared text or the invitation block. init ends
 * with SelectBoard(0), so the popup opens on the first tab.
 */
#include "popups/hall/TexasFriendBoard.h"

#include "app/ZelcoMain.h"
#include "ui/Screen.h"
#include "ui/widgets/Slides.h"

#include <fmt/format.h>

using namespace engine;

namespace {

struct Tab {
    const char* button;
    const char* titleKey;
};

// The order gives the tab indices, so a moved entry may need kMoreFriendsTab changed with it.
constexpr std::array kTabs{Tab{"MyCareFriendsBtn", "str_friendnew_icareabout"},
                           Tab{"FriendsCardMeBtn", "str_friendnew_careaboutme"},
                           Tab{"MoreFriendBtn", "str_friendnew_morefriend"}};
constexpr std::size_t kMoreFriendsTab = 2;
constexpr int kRewardSteps = 5;

constexpr Rgb kOtherTitleColor{128, 128, 128};
constexpr float kMarkerSeconds = 0.2f;
constexpr int kContentRise = 168;
constexpr float kContentSeconds = 0.5f;

} // namespace

bool CTexasFriendBoard::init()
{
    usePack("SubPack/dialog_friend");
    const LayoutFile layout("UserFriendBoard.json");
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("UserFriendBG", centre));
    layout.sprite("TitleBG", centre);
    layout.button("CloseBtn", onTap([this] { close(); }, press::kGrowSlightly), centre);
    layout.caption("TitleText", "str_friendnew_title", centre);

    layout.image("TabsBG", centre);
    // The marker is the selected tab's ground, so it lies under the tabs.
    m_marker = layout.node("ArrowNode", centre);
    layout.sprite("BigArrow", m_marker);
    layout.sprite("SmallArrow", m_marker);
    for (std::size_t tab = 0; tab < kTabs.size(); ++tab)
        m_tabs[tab] = layout.button(kTabs[tab].button, kTabs[tab].titleKey,
                                    onTap([this, tab] { SelectBoard(tab); }, press::kGrowSlightly), centre);
    // The button is built even when the feature is off, because SelectBoard walks all of m_tabs
    // and reads each title.
    m_tabs[kMoreFriendsTab]->setVisible(CZelcoMain::instance()->isFeatureOn(Feature::MoreFriends));

    m_content = layout.caption("ContentText", "str_friendnew_contenttext", centre);
    // Taken before the first SelectBoard, which sets the text sliding.
    m_contentHome = m_content->getPosition();
    layout.sprite("ContentPicture", m_content);
    m_moreFriends = layout.node("MoreFriendNode", centre);
    LoadMoreFriend(layout);
    SelectBoard(0);
    return true;
}

void CTexasFriendBoard::LoadMoreFriend(const LayoutFile& layout)
{
    Button* const social = layout.button("FaceBookFriendBtn", onTap({}, press::kGrowSlightly), m_moreFriends);
    layout.caption("FaceBookTip", "str_friendnew_addfb_title", social);
    layout.caption("FaceBookTipDetail", "str_friendnew_addfb_content", social);
    Button* const code = layout.button("CodeShareFriendBtn", onTap({}, press::kGrowSlightly), m_moreFriends);
    layout.caption("CodeShareTip", "str_friendnew_addcode_title", code);
    layout.caption("CodeShareTipDetail", "str_friendnew_addcode_content", code);

    layout.sprite("ProcessBG", m_moreFriends);
    // Six numbers but five gifts: step 0 has AddFriendNum0 and no gift.
    for (int step = 0; step <= kRewardSteps; ++step) {
        if (step > 0)
            layout.sprite(fmt::format("AddFriendGift{}", step), m_moreFriends);
        layout.label(fmt::format("AddFriendNum{}", step), m_moreFriends);
    }
    layout.caption("RewardRule", "str_friendnew_add_rule", m_moreFriends);
    layout.label("RewardTipText", layout.image("RewardBG", m_moreFriends));
}

void CTexasFriendBoard::SelectBoard(std::size_t tab)
{
    for (Button* const button : m_tabs)
        button->getTitleLabel()->setColor(button == m_tabs[tab] ? kWhite : kOtherTitleColor);
    // A quick second tap may find the marker still moving; the old move is dropped so that the two
    // do not compete.
    m_marker->stopAllActions();
    // Marker and tabs share the parent centre, so a tab's y can be used as it is.
    m_marker->runAction(act::moveTo(kMarkerSeconds, {m_marker->getPosition().x, m_tabs[tab]->getPosition().y}));

    m_moreFriends->setVisible(tab == kMoreFriendsTab);
    m_content->setVisible(tab != kMoreFriendsTab);
    // Back to its place first, as a tap during the last half-second slide may find the text off
    // it.
    m_content->setPosition(m_contentHome);
    MoveSpriteOut(m_content, 0, -kContentRise, 0, kContentSeconds);
}
