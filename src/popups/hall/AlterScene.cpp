/*
 * Fills a horizontal list with head pictures and turns a choice into a change of g_MyUserData and,
 * depending on the mode, a request to the server. A button's index in the radio group serves as
 * the head id, so the buttons are added in id order. A new photo takes a longer way: the camera or
 * album answers receivePicture(), ShowSelectImage() checks the file and opens a confirmation, and
 * only a confirmed path reaches changeOwnPhoto(). The list is then rebuilt from the record, and
 * the opener's callback runs last.
 */
#include "popups/hall/AlterScene.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "engine/files/Files.h"
#include "popups/PopupNames.h"
#include "popups/hall/SureHeaderScene.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "ui/Screen.h"
#include "ui/widgets/OnlineImageSprite.h"
#include "ui/widgets/UserHeader.h"

using namespace engine;

namespace {

constexpr PressFeedback kPress{.shade = 235};

// The width is fixed and not derived from the number of heads. Id 21 is centred at 166 + 21 * 342
// = 7348 and fits, while id 22 would be centred at 7690 and reach past 7812, so kBuiltInHeads and
// this width have to change together.
constexpr Size kListSize{7812, 322};
constexpr Size kHeadSize{312, 312};
constexpr Vec2 kFirstHead{166, 161};
constexpr float kHeadStride = 342;

/// The camera and the album may answer after the popup has gone.
void receivePicture(const std::string& path)
{
    // Relies on the name that init() sets. Without a popup of that name and type the pointer is
    // null and the picture is dropped.
    if (auto* const popup = dynamic_cast<CAlterScene*>(GetChildFromRoot(popupName::kHeadChoice)))
        popup->ShowSelectImage(path);
}

/// The file of the player's photo: the one on this device, else the download.
std::string ownPhoto()
{
    // A candidate must have a name, exist and load as a texture, so an unreadable local file falls
    // through to the download and then to the default head.
    for (const std::string& file :
         {g_MyUserData->GetLocalHeadUrl(), OnlineImageSprite::getImagePath(g_MyUserData->GetHeadUrl())}) {
        if (!file.empty() && files::exists(file) && TextureCache::instance().load(file))
            return file;
    }
    return kDefaultHead;
}

RadioButton* AddRadioButton(int headId, ScrollView* list)
{
    const std::string picture = headId == kOwnPhotoHead ? ownPhoto() : builtInHeadPicture(headId);
    RadioButton* const button = RadioButton::create({picture, "ZZHeader/icon_sel_touxiangkuang.png"});
    if (!button)
        return nullptr;
    button->setName("HeaderImg");
    button->setPressZoom(0);
    button->setContentSize(kHeadSize);
    button->setScale(0.99f);
    // Id 0 lies at x 166, id 1 at 508, id 2 at 850.
    button->setPosition(kFirstHead + Vec2{kHeadStride * static_cast<float>(headId), 0});
    list->addChild(button);
    return button;
}

} // namespace

bool CAlterScene::init()
{
    setName(popupName::kHeadChoice);
    usePack("SubPack/uploadIcon");
    const LayoutFile layout("AlterScene.json");
    Node* const centre = layout.node("AlterNode", this);
    closeOnTouchOutside(layout.image("AlterBg", centre));
    layout.sprite("AlterLabel", centre);
    layout.caption("AlterTitle", "str_user_change_header_title", centre);
    layout.button("CloseBtn", onTap([this] { close(); }, kPress), centre);

    Button* const camera =
        layout.button("CameraBtn", onTap([] { icSysPublic::instance()->openCamera(receivePicture); }, kPress), centre);
    layout.sprite("CameraLogo", camera);
    layout.caption("CameraFont", "str_user_change_header_camera", camera);
    Button* const album =
        layout.button("AlbumBtn", onTap([] { icSysPublic::instance()->openPhoto(receivePicture); }, kPress), centre);
    layout.sprite("AlbumLogo", album);
    layout.caption("AlbumFont", "str_user_change_header_album", album);

    m_headList = layout.scrollView("HeaderSelector", centre);
    m_headList->setScrollBarEnabled(false);
    UpdateUserHeaderSelect();
    return true;
}

void CAlterScene::UpdateUserHeaderSelect()
{
    // This also runs after a photo change, so the old buttons and their group go first and m_heads
    // is then replaced.
    m_headList->removeAllChildren();
    m_headList->setInnerSize(kListSize);
    m_heads = RadioGroup::create();
    m_headList->addChild(m_heads);
    for (int headId = kOwnPhotoHead; headId <= kBuiltInHeads; ++headId)
        m_heads->addButton(AddRadioButton(headId, m_headList));
    m_heads->setSelectCallback([this](RadioButton*, int headId) { PlayRadioCallBack(headId); });

    const int headId = g_MyUserData->getHeaderID();
    // Silent, because showing the stored head is not a choice: it must not click, send a request
    // or call the opener.
    m_heads->selectSilently(headId);
    // Scrolls so that the chosen head is in the middle. An id without a button clears the mark
    // that the group gives its first button, so no head looks chosen.
    if (const RadioButton* const selected = m_heads->getButton(headId))
        m_headList->scrollTo({selected->getPosition().x - m_headList->getContentSize().width / 2, 0});
    else
        m_heads->getButton(kOwnPhotoHead)->setSelected(false);
}

void CAlterScene::PlayRadioCallBack(int headId)
{
    playSound(Sound::Click);
    CUserData& me = *g_MyUserData;
    if (headId == me.getHeaderID())
        return;
    // Without a photo address there is nothing to request, so the mark goes back to the current
    // head and the record stays as it was.
    if (headId == kOwnPhotoHead && me.GetHeadUrl().empty()) {
        m_heads->selectSilently(me.getHeaderID());
        return;
    }

    // The record changes before the requests and the callback, so the opener reads the new id.
    me.setHeaderID(headId);
    if (headId == kOwnPhotoHead)
        CNetSystem::instance()->RequestUploadUserHeader(kOwnPhotoHead, me.GetHeadUrl());
    else if (m_mode == Mode::Send)
        CNetSystem::instance()->RequireChangeUserInfo(me.GetSex(), headId, me.getNickName());
    else
        me.SetLocalHeader({}); // A photo that waits for the login would overrule this later choice.
    if (m_callback)
        m_callback();
}

void CAlterScene::ShowSelectImage(const std::string& path)
{
    if (path.empty() || !files::exists(path) || !TextureCache::instance().load(path)) {
        CZelcoMain::instance()->AddTopTipMsg("Error In System");
        return;
    }
    CSureHeaderScene* const confirmation = CSureHeaderScene::create();
    confirmation->SetUserHeader(path);
    // The callback runs after this method has returned, hence the Ref to the popup and the copied
    // path.
    confirmation->SetCallBack([self = Ref(this), path] { self->OnSelectUserHeader(path); });
    openPopup(confirmation, popupZ::kHighest);
}

void CAlterScene::OnSelectUserHeader(const std::string& path)
{
    CZelcoMain::instance()->changeOwnPhoto(path);
    OnHeadChanged();
}

// The rebuild is needed even if the id stays the same, since the own photo may now be another
// file.
void CAlterScene::OnHeadChanged()
{
    UpdateUserHeaderSelect();
    if (m_callback)
        m_callback();
}
