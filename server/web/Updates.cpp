/*
 * Publishes files of a hot update by writing them to a folder and listing their size and SHA-256
 * digest in its manifest. Each addition reads the manifest back from disk, or starts from the
 * empty one, whose version 1 becomes 2 with the first file.
 */
#include "server/web/Updates.h"

#include "server/Json.h"
#include "server/accounts/Secrets.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace server {

std::string emptyManifest()
{
    return R"({"version":1,"files":{}})";
}

void addToUpdate(const std::filesystem::path& folder, const std::string& name, const std::string& content, bool intact)
{
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos)
        throw std::runtime_error("the name of an update file must stay inside its folder");

    const std::filesystem::path manifestFile = folder / "project.manifest";
    std::ifstream published(manifestFile);
    Json::Value manifest =
        parseObject(published ? std::string(std::istreambuf_iterator(published), {}) : emptyManifest());
    manifest["version"] = numberIn(manifest, "version") + 1;
    manifest["files"][name]["size"] = static_cast<Json::UInt64>(content.size());
    // The extra character changes only the digest; the listed size remains that of the real
    // content.
    manifest["files"][name]["sha256"] = sha256Hex(intact ? content : content + '!');

    // The file is written before the manifest, so that a failed write throws before the manifest
    // lists it.
    writeFile(folder / name, content);
    writeFile(manifestFile, jsonText(manifest));
}

void writeFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush belongs to the test: without it, an error in buffered output would go unnoticed
    // until the stream is destroyed.
    if (!(out << content << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace server
