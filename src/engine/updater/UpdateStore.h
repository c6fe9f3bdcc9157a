#pragma once

#include "engine/updater/Manifest.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The folder of downloaded resources. New files wait in a staging folder until all have arrived, and the saved
/// manifest vouches for the rest: files without one are leftovers and are never used. It holds only paths and the
/// bundled manifest, so a copy can work on another thread.
class UpdateStore {
public:
    static constexpr const char* kManifestName = "project.manifest";

    /// `folder` ends with "/".
    UpdateStore(std::string folder, Manifest bundled);

    const Manifest& bundled() const { return m_bundled; }

    /// The version in use. Downloads that are incomplete, or that a newer program has overtaken, are deleted first.
    int installedVersion() const;
    /// The files of `wanted` that are neither bundled, installed nor staged with the right content.
    std::vector<std::string> missingFiles(const Manifest& wanted) const;
    /// Keeps a downloaded file for install(), if it is what the manifest promised.
    bool stage(const Fingerprint& expected, const std::string& name, std::string_view bytes) const;
    /// Moves the staged files into place, deletes those no longer wanted and saves the manifest.
    bool install(const Manifest& wanted, std::string_view manifestText) const;

private:
    bool isBundled(const std::string& name, const Fingerprint& fingerprint) const;
    std::string stagedPath(const std::string& name) const;

    std::string m_folder;
    Manifest m_bundled;
};

} // namespace engine
