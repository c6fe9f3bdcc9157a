/*
 * Runs the resource updater and puts the downloaded folder in front of the search paths.
 * StartUpdate creates the updater on its first call; its events then reach OnAssetsManagerEvent,
 * which retries or finishes.
 */
#include "scenes/login/AssetsUpdate.h"

#include "engine/files/Files.h"
#include "engine/updater/AssetUpdater.h"

using namespace engine;

namespace {

constexpr int kMaxRetries = 4;

} // namespace

Ref<CAssetsUpdate> g_pAssetsUpdate;

CAssetsUpdate::CAssetsUpdate() = default;

CAssetsUpdate::~CAssetsUpdate()
{
    // The listener captures this, so it must not stay behind in an updater that outlives the node.
    if (m_updater)
        m_updater->setListener({});
}

bool CAssetsUpdate::init(const std::string& root)
{
    m_root = root;
    return true;
}

void CAssetsUpdate::StartUpdate()
{
    if (!m_updater) {
        const std::string storage = files::writablePath() + "update/";
        m_searchPath = storage + m_root;
        files::createDirectory(m_searchPath);
        m_updater = AssetUpdater::create(m_root + "/version/project.manifest", storage);
        m_updater->setListener([this](UpdateEvent event) { OnAssetsManagerEvent(event); });
    }
    if (m_updater->hasLocalManifest())
        m_updater->update();
}

void CAssetsUpdate::OnAssetsManagerEvent(UpdateEvent event)
{
    if (event == UpdateEvent::AlreadyUpToDate || event == UpdateEvent::Finished) {
        onLoadEndSuccess();
    } else if (event == UpdateEvent::Failed) {
        // Failures one to four each start a retry; the fifth gives up and clears the count.
        if (++m_retries <= kMaxRetries)
            m_updater->retryFailedAssets();
        else
            m_retries = 0;
    }
}

void CAssetsUpdate::onLoadEndSuccess()
{
    // The order matters: Assert goes to the front last, so it is searched before its parent
    // folder.
    files::addSearchPath(m_searchPath, files::SearchOrder::First);
    files::addSearchPath(m_searchPath + "/Assert", files::SearchOrder::First);
    if (m_completion)
        m_completion();
}
