/*
 * Puts a new photo in place as the player's head before the server has it, then sends the file
 * over HTTP and settles the outcome when the answer comes. The head from before is kept in
 * m_avatarUpload until then, so that a failure can bring it back. A success stores the new address
 * in the user data and reports it to the hall. An upload that cannot go yet is marked pending, and
 * PushUserHeaderImg() has to be called again for it.
 */
#include "app/ZelcoMain.h"

#include "app/AvatarUpload.h"
#include "app/Deployment.h"
#include "app/Localized.h"
#include "app/UserData.h"
#include "engine/files/Files.h"
#include "popups/PopupNames.h"
#include "popups/hall/AlterScene.h"
#include "popups/hall/TexasUserInfo.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/SumScene.h"
#include "support/Log.h"
#include "ui/widgets/OnlineImageSprite.h"
#include "ui/widgets/Popups.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

namespace {

void showHeadIn(CSumScene* lobby)
{
    if (lobby) {
        lobby->UpdateUserHeader();
        lobby->UpdateRankingBoard();
    }
}

} // namespace

void CZelcoMain::changeOwnPhoto(const std::string& path)
{
    // A second photo chosen before the first is settled must not overwrite the saved head: with
    // built-in head 3, then photo A, then photo B, the saved one is still 3, not A.
    if (!m_avatarUpload.replaced)
        m_avatarUpload.replaced = {g_MyUserData->getHeaderID(), g_MyUserData->GetLocalHeadUrl()};
    g_MyUserData->SetLocalHeader(path);
    g_MyUserData->setHeaderID(kOwnPhotoHead);
    PushUserHeaderImg();
}

// Leaves the user data alone, since by now they are another player's and the saved head is not
// his.
void CZelcoMain::forgetPhotoChange()
{
    m_avatarUpload.inProgress = false;
    m_avatarUpload.replaced.reset();
}

void CZelcoMain::undoPhotoChange()
{
    m_avatarUpload.inProgress = false;
    AddTopTipMsg(LocalizedIt("str_upload_failed"));
    // Nothing is saved when the upload did not come from changeOwnPhoto(); the player then gets
    // only the banner.
    const auto replaced = std::exchange(m_avatarUpload.replaced, std::nullopt);
    if (!replaced)
        return;

    g_MyUserData->SetLocalHeader(replaced->localPhoto);
    // A built-in head that was chosen meanwhile stays.
    if (g_MyUserData->getHeaderID() == kOwnPhotoHead)
        g_MyUserData->setHeaderID(replaced->id);
    if (auto* const choice = dynamic_cast<CAlterScene*>(GetChildFromRoot(popupName::kHeadChoice)))
        choice->OnHeadChanged();
    else if (auto* const profile = dynamic_cast<CTexasUserInfo*>(GetChildFromRoot(popupName::kUserInfo)))
        profile->UpdateUserHeaderImg();
    else
        showHeadIn(GetSumHallScene());
}

void CZelcoMain::PushUserHeaderImg()
{
    const std::string path = g_MyUserData->GetLocalHeadUrl();
    if (path.empty())
        return;

    const int userId = g_MyUserData->GetID();
    // Worked out anew at each call, so a later call that finds all three conditions met clears the
    // mark and uploads.
    m_avatarUpload.pending = m_avatarUpload.url.empty() || userId <= 0 || m_hallStatus == HallStatus::Reconnect;
    if (m_avatarUpload.pending)
        return;

    auto jpeg = engine::files::read(path);
    if (!jpeg) {
        support::log::warning("cannot read the photo {}", path);
        undoPhotoChange();
        return;
    }
    const AvatarPhoto photo{userId, fmt::format("fileuserrealheader_{}_{}_{}", m_subVersion, GetGameName(), userId),
                            std::move(*jpeg)};
    m_avatarUpload.inProgress = true;
    // The user ID is captured at sending, because g_MyUserData may hold another by the time the
    // answer comes.
    engine::http::send(avatarUploadRequest(m_avatarUpload.url, photo, deployment().uploadSalt),
                       [this, userId](const engine::HttpResponse& response) {
                           // A late answer is for an account that the player may have left meanwhile.
                           if (g_MyUserData->GetID() == userId)
                               onPostCompleted(response);
                           else
                               forgetPhotoChange();
                       });
}

void CZelcoMain::onPostCompleted(const engine::HttpResponse& response)
{
    const auto url = uploadedAvatarUrl(response);
    if (!url) {
        undoPhotoChange();
        return;
    }

    // The service may store a new photo at the address of the old one.
    OnlineImageSprite::DeleteImage(*url);
    UpdateGlobalOnlineSprite(*url);
    g_MyUserData->SetHeadUrl(*url);
    g_MyUserData->setHeaderID(kOwnPhotoHead);
    showHeadIn(GetSumHallScene());

    m_avatarUpload.replaced.reset();
    m_avatarUpload.inProgress = false;
    AddTopTipMsg(LocalizedIt("str_upload_success"));
    // Noted before the request goes, so that the address is still at hand if the link loses it.
    m_avatarUpload.untold = {g_MyUserData->GetID(), *url};
    CNetSystem::instance()->RequestUploadUserHeader(kOwnPhotoHead, *url);
}
