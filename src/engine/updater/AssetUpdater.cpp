/*
 * Fetches a manifest from the server, compares it with the local store, downloads the missing
 * files one at a time and installs them together. Work on the network and disk goes through one
 * background helper, whose completion callback starts the next step. The path is update(),
 * makePlan(), downloadNext() until the list is empty, install() and finish(); a retry enters again
 * at downloadNext(). The plan and the list of failures carry the state from step to step.
 */
#include "engine/updater/AssetUpdater.h"

#include "engine/core/Background.h"
#include "engine/files/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/http/WebAddress.h"
#include "support/Log.h"

#include <memory>

namespace engine {
namespace {

// Applies to each resource file separately; the manifest request keeps the client's default.
constexpr std::chrono::minutes kAssetTimeout{5};

std::string& serverAddress()
{
    static std::string address;
    return address;
}

} // namespace

void AssetUpdater::setServer(std::string address)
{
    serverAddress() = std::move(address);
}

// An unreadable or malformed bundled manifest still yields an updater, but one without a store,
// and update() then ends with NoLocalManifest.
Ref<AssetUpdater> AssetUpdater::create(const std::string& bundledManifest, const std::string& storageFolder)
{
    Ref<AssetUpdater> updater = new AssetUpdater;
    const auto text = files::read(bundledManifest);
    if (auto manifest = text ? Manifest::parse(*text) : std::nullopt)
        updater->m_store.emplace(storageFolder, std::move(*manifest));
    return updater;
}

// Both callbacks share one heap slot for the result, so the result type must be
// default-constructible and assignable.
template <class Work, class Done>
void AssetUpdater::inBackground(Work work, Done done)
{
    // The work may read the updater: it is kept alive, and changes only between two pieces of work.
    const auto result = std::make_shared<std::invoke_result_t<Work>>();
    background::run([result, work] { *result = work(); },
                    [result, done, self = Ref<AssetUpdater>(this)] { done(std::move(*result)); },
                    background::Lane::Network);
}

void AssetUpdater::update()
{
    if (std::exchange(m_busy, true))
        return;
    if (!m_store) {
        finish(UpdateEvent::NoLocalManifest);
        return;
    }
    // Resolving the address opens the transfer library, which the game's first picture should not wait for.
    inBackground(
        [this, server = serverAddress()] {
            // The server address was copied when the work was created, so a later setServer()
            // affects only the next update.
            m_folderUrl = resolveWebAddress(server, m_store->bundled().url);
            return makePlan(*m_store, m_folderUrl);
        },
        [this](Plan plan) {
            m_plan = std::move(plan);
            m_failed.clear();
            if (m_plan.outcome != UpdateEvent::NewVersionFound) {
                finish(m_plan.outcome);
                return;
            }
            report(UpdateEvent::NewVersionFound);
            downloadNext();
        });
}

void AssetUpdater::retryFailedAssets()
{
    if (m_busy || m_plan.outcome != UpdateEvent::Failed)
        return;
    m_busy = true;
    // Emptying the failures lets this round collect its own. If install() was what failed, the
    // list is already empty and downloadNext() goes straight to installing.
    m_plan.missing = std::exchange(m_failed, {});
    downloadNext();
}

AssetUpdater::Plan AssetUpdater::makePlan(const UpdateStore& store, const std::string& folderUrl)
{
    const HttpResponse response = http::perform({.url = folderUrl + UpdateStore::kManifestName});
    if (!response.succeeded()) {
        support::log::verbose("no update manifest: {}", response.error);
        return {UpdateEvent::ManifestDownloadFailed};
    }
    const auto offered = Manifest::parse(response.body);
    if (!offered)
        return {UpdateEvent::ManifestMalformed};
    // An equal version is no update: with 5 installed, an offer of 5 or 4 stops here. This call
    // also clears leftovers before missingFiles() examines the folder.
    if (offered->version <= store.installedVersion())
        return {UpdateEvent::AlreadyUpToDate};
    return {UpdateEvent::NewVersionFound, *offered, response.body, store.missingFiles(*offered)};
}

void AssetUpdater::downloadNext()
{
    if (m_plan.missing.empty()) {
        install();
        return;
    }
    const std::string name = std::move(m_plan.missing.back());
    m_plan.missing.pop_back();
    inBackground(
        [this, name] {
            // The names in `missing` come from this same manifest, so at() finds them.
            const Fingerprint& expected = m_plan.manifest.files.at(name);
            const HttpResponse response = http::perform(
                {.url = m_folderUrl + escapeWebPath(name), .timeout = kAssetTimeout, .sizeLimit = expected.size});
            return response.succeeded() && m_store->stage(expected, name, response.body);
        },
        [this, name](bool staged) {
            if (!staged) {
                support::log::warning("the update of {} did not arrive intact", name);
                // A failed name is not put back into `missing`, so one round tries each file once
                // and ends.
                m_failed.push_back(name);
            }
            report(staged ? UpdateEvent::AssetUpdated : UpdateEvent::AssetFailed);
            report(UpdateEvent::Progress);
            downloadNext();
        });
}

void AssetUpdater::install()
{
    // One failure holds back the whole installation; files already staged stay there for the
    // retry.
    if (!m_failed.empty()) {
        finish(UpdateEvent::Failed);
        return;
    }
    inBackground([this] { return m_store->install(m_plan.manifest, m_plan.manifestText); },
                 [this](bool installed) { finish(installed ? UpdateEvent::Finished : UpdateEvent::Failed); });
}

void AssetUpdater::finish(UpdateEvent event)
{
    // Cleared before the report, so that a listener can start a retry or an update from within the
    // event.
    m_busy = false;
    m_plan.outcome = event;
    report(event);
}

void AssetUpdater::report(UpdateEvent event)
{
    // Calls a copy, so the listener may replace or clear itself while it runs.
    if (const Listener listener = m_listener)
        listener(event);
}

} // namespace engine
