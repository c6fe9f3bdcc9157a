/*
 * Lists bundled files and takes paths apart. GetAllFiles() finds the folder that holds the scene
 * pictures, lists it through dfsFolder() and filters the result. Only folderOnDisk() deals with
 * real locations; the names returned are built from the folder as the caller gave it.
 */
#include "ui/widgets/AssetFolders.h"

#include "engine/files/Files.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

std::string folderOnDisk(const std::string& folder)
{
    constexpr std::string_view kPackageRoot = "assets/";
    if (folder.starts_with('/'))
        return folder;
    const auto root = folder.find(kPackageRoot);
    // Drops everything up to and including the first "assets/", so "assets/UI/Room" is looked up
    // as "UI/Room" below the resource root.
    const std::string inside = root == std::string::npos ? folder : folder.substr(root + kPackageRoot.size());
    return std::filesystem::path(engine::files::resourceRoot()) / inside;
}

std::string sceneImagesParent()
{
    for (const std::string& path : engine::files::searchPaths()) {
        // The name is appended directly, so a search path has to end with a slash to match. The
        // first match wins.
        if (engine::files::directoryExists(path + "RoomSceneImg"))
            return path;
    }
    return {};
}

bool isPicture(const std::string& name)
{
    return std::ranges::any_of(std::array{".png", ".PNG", ".jpg", ".JPG"},
                               [&](const char* extension) { return contains(name, extension); });
}

} // namespace

void adjust_file_path(std::string& path)
{
    std::ranges::replace(path, '\\', '/');
}

std::optional<std::string> get_file_path(std::string path)
{
    // Comes before the test for a slash, so that a path written with backslashes alone is
    // recognised too.
    adjust_file_path(path);
    if (!contains(path, "/"))
        return std::nullopt;
    return engine::files::folderOf(path);
}

std::vector<std::string> dfsFolder(const std::string& folder)
{
    std::vector<std::string> entries;
    for (const std::string& name : engine::files::list(folderOnDisk(folder))) {
        // Names that contain a slash are skipped, so nothing from deeper folders gets in.
        if (!contains(name, "/"))
            entries.push_back(folder + "/" + name);
    }
    return entries;
}

std::vector<std::string> GetAllFiles(const std::string& subFolder)
{
    std::vector<std::string> pictures;
    for (const std::string& entry : dfsFolder(sceneImagesParent() + subFolder)) {
        // The test covers the whole entry, so a folder given with "./" or "../" in it yields
        // nothing.
        if (!contains(entry, "./") && isPicture(entry))
            pictures.push_back(contains(entry, "UI/") ? entry.substr(entry.find("UI/")) : entry);
    }
    return pictures;
}
