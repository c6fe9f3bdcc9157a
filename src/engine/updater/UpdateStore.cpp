/*
 * Tracks which resource files are bundled, installed or staged, judging them by size and digest
 * rather than by name alone. Downloads pass through stage() into a subfolder, and install()
 * renames them into place. The saved manifest is removed first and written last, so its presence
 * marks a complete installation for installedVersion().
 */
#include "engine/updater/UpdateStore.h"

#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr std::string_view kStagingFolder = ".staging/";

bool holds(const std::string& path, const Fingerprint& fingerprint)
{
    const auto bytes = files::read(path);
    return bytes && Fingerprint::of(*bytes) == fingerprint;
}

} // namespace

UpdateStore::UpdateStore(std::string folder, Manifest bundled)
    : m_folder(std::move(folder)), m_bundled(std::move(bundled))
{}

int UpdateStore::installedVersion() const
{
    const auto text = files::read(m_folder + kManifestName);
    const auto saved = text ? Manifest::parse(*text) : std::nullopt;
    // The saved version must be strictly newer: if both are 7, the downloads are deleted and the
    // bundled files serve. Staged files are spared, so an interrupted download can go on.
    if (saved && saved->version > m_bundled.version)
        return saved->version;
    for (const std::string& name : files::list(m_folder)) {
        if (!name.starts_with(kStagingFolder))
            files::remove(m_folder + name);
    }
    return m_bundled.version;
}

std::vector<std::string> UpdateStore::missingFiles(const Manifest& wanted) const
{
    std::vector<std::string> missing;
    for (const auto& [name, fingerprint] : wanted.files) {
        // The map lookup comes first because holds() reads and hashes a whole file.
        if (!isBundled(name, fingerprint) && !holds(m_folder + name, fingerprint) &&
            !holds(stagedPath(name), fingerprint))
            missing.push_back(name);
    }
    return missing;
}

bool UpdateStore::stage(const Fingerprint& expected, const std::string& name, std::string_view bytes) const
{
    return Fingerprint::of(bytes) == expected && files::write(stagedPath(name), bytes);
}

bool UpdateStore::install(const Manifest& wanted, std::string_view manifestText) const
{
    // Without the old manifest, a half-installed folder cannot pass for a whole one after a crash.
    files::remove(m_folder + kManifestName);
    for (const std::string& name : files::list(m_folder)) {
        const auto entry = wanted.files.find(name);
        // A file whose bundled copy already has the wanted content needs no downloaded one.
        if (!name.starts_with(kStagingFolder) && (entry == wanted.files.end() || isBundled(name, entry->second)))
            files::remove(m_folder + name);
    }
    for (const auto& [name, fingerprint] : wanted.files) {
        // Files that are not staged are passed over, being bundled or already in place. This also
        // lets a repeated install continue after some files have moved.
        if (holds(stagedPath(name), fingerprint) && !files::rename(stagedPath(name), m_folder + name))
            return false;
    }
    files::removeDirectory(stagedPath(""));
    return files::write(m_folder + kManifestName, manifestText);
}

bool UpdateStore::isBundled(const std::string& name, const Fingerprint& fingerprint) const
{
    const auto entry = m_bundled.files.find(name);
    return entry != m_bundled.files.end() && entry->second == fingerprint;
}

std::string UpdateStore::stagedPath(const std::string& name) const
{
    return m_folder + std::string(kStagingFolder) + name;
}

} // namespace engine
