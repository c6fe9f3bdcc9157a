#pragma once

#include "engine/core/Ref.h"
#include "engine/updater/UpdateStore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class UpdateEvent {
    NoLocalManifest = 0,
    ManifestDownloadFailed = 1,
    ManifestMalformed = 2,
    NewVersionFound = 3,
    AlreadyUpToDate = 4,
    /// One more file has been dealt with, for better or worse.
    Progress = 5,
    AssetUpdated = 6,
    AssetFailed = 7,
    Finished = 8,
    /// Nothing was installed; `retryFailedAssets` goes on from here.
    Failed = 9,
};

/// Brings the downloaded resources up to the version that the update server offers (docs/formats.md). Network and disk
/// work happen in the background; the listener is called on the main thread. Until `Finished`, the old resources stay
/// as they are. The updater keeps itself alive while it works, so an owner that goes away clears the listener.
class AssetUpdater : public RefCounted {
public:
    using Listener = std::function<void(UpdateEvent event)>;

    /// The address that a manifest's `url` is relative to, such as "http://127.0.0.1:19093".
    static void setServer(std::string address);

    /// `bundledManifest` is found through the search paths; `storageFolder` is a real path that ends with "/".
    static Ref<AssetUpdater> create(const std::string& bundledManifest, const std::string& storageFolder);

    bool hasLocalManifest() const { return m_store.has_value(); }
    void setListener(Listener listener) { m_listener = std::move(listener); }

    /// Does nothing while an update is under way.
    void update();
    /// After `Failed`: fetches the files that are still missing, and installs if they all arrive.
    void retryFailedAssets();

private:
    struct Plan {
        UpdateEvent outcome = UpdateEvent::ManifestDownloadFailed;
        Manifest manifest;
        std::string manifestText;
        std::vector<std::string> missing;
    };

    AssetUpdater() = default;

    static Plan makePlan(const UpdateStore& store, const std::string& folderUrl);
    /// Runs `work` in the background, and then `done` with its result.
    template <class Work, class Done>
    void inBackground(Work work, Done done);
    void downloadNext();
    void install();
    void finish(UpdateEvent event);
    void report(UpdateEvent event);

    std::optional<UpdateStore> m_store;
    std::string m_folderUrl;
    Listener m_listener;
    Plan m_plan;
    std::vector<std::string> m_failed;
    bool m_busy = false;
};

} // namespace engine
