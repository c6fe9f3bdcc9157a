#include "app/ZelcoMain.h"

#include "app/AvatarUpload.h"
#include "app/Deployment.h"
#include "app/Localized.h"
#include "app/UserData.h"
#include "engine/files/Files.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/SumScene.h"
#include "support/Log.h"
#include "ui/widgets/OnlineImageSprite.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

namespace {

/// The head id that stands for the player's own photo.
constexpr int kOwnPhoto = 0;

} // namespace

void CZelcoMain::PushUserHeaderImg()
{
    const std::string path = g_MyUserData->GetLocalHeadUrl();
    if (path.empty())
        return;

    const int userId = g_MyUserData->GetID();
    m_avatarUpload.pending = m_avatarUpload.url.empty() || userId <= 0 || m_hallStatus == HallStatus::Reconnect;
    if (m_avatarUpload.pending)
        return;

    auto jpeg = engine::files::read(path);
    if (!jpeg) {
        support::log::warning("cannot read the photo {}", path);
        return;
    }
    const AvatarPhoto photo{userId, fmt::format("fileuserrealheader_{}_{}_{}", m_subVersion, GetGameName(), userId),
                            std::move(*jpeg)};
    m_avatarUpload.inProgress = true;
    engine::http::send(avatarUploadRequest(m_avatarUpload.url, photo, deployment().uploadSalt),
                       [this](const engine::HttpResponse& response) { onPostCompleted(response); });
}

void CZelcoMain::onPostCompleted(const engine::HttpResponse& response)
{
    const auto url = uploadedAvatarUrl(response);
    if (!url)
        return;

    // The service may store a new photo at the address of the old one.
    OnlineImageSprite::DeleteImage(*url);
    UpdateGlobalOnlineSprite(*url);
    g_MyUserData->SetHeadUrl(*url);
    g_MyUserData->setHeaderID(kOwnPhoto);
    if (CSumScene* lobby = GetSumHallScene()) {
        lobby->UpdateUserHeader();
        lobby->UpdateRankingBoard();
    }

    m_avatarUpload.inProgress = false;
    AddTopTipMsg(LocalizedIt("str_upload_success"));
    CNetSystem::instance()->RequestUploadUserHeader(kOwnPhoto, *url);
}
