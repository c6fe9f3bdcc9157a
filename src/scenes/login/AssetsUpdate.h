#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class AssetUpdater;
enum class UpdateEvent;
} // namespace engine

/// Downloads updated resources at the start of the game, and lets them win over the bundled ones once they are current.
/// Nothing waits for it, and the player never hears of a failure.
class CAssetsUpdate : public engine::Node {
public:
    /// `root` is the name of the resource folder.
    static CAssetsUpdate* create(const std::string& root) { return engine::make<CAssetsUpdate>(root); }

    CAssetsUpdate();
    ~CAssetsUpdate() override;

    virtual bool init(const std::string& root);

    /// The callback runs once the resources are up to date.
    void setDelegate(std::function<void()> callback) { m_completion = std::move(callback); }
    void StartUpdate();

private:
    using Node::init;

    void OnAssetsManagerEvent(engine::UpdateEvent event);
    void onLoadEndSuccess();

    std::string m_root;
    std::string m_searchPath;
    engine::Ref<engine::AssetUpdater> m_updater;
    std::function<void()> m_completion;
    int m_retries = 0;
};

/// The controller keeps it from start-up to shutdown, and the loading scene starts it.
extern engine::Ref<CAssetsUpdate> g_pAssetsUpdate;
