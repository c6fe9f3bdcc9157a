#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Locations {
    std::mutex mutex;
    std::string resourceRoot;
    std::string writablePath;
    std::vector<std::string> searchPaths; // as given, so that the root may be set before or after them
};

Locations& locations()
{
    // Never destroyed: the game's singletons still save their files while the process ends.
    static auto* const instance = new Locations;
    return *instance;
}

std::string asFolder(std::string_view path)
{
    std::string folder(path);
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string asAbsoluteFolder(std::string_view path)
{
    std::error_code error;
    return asFolder(fs::absolute(path, error).lexically_normal().string());
}

bool isFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool createFolderFor(const std::string& path)
{
    const std::string folder = folderOf(path);
    return folder.empty() || createDirectory(folder);
}

/// What write() appends to the name of its draft, and mkostemp() replaces with letters and digits.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

bool isDraftOf(std::string_view name, std::string_view target)
{
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return name.size() == target.size() + kDraftSuffix.size() && name.starts_with(target) &&
           name[target.size()] == '.' && std::ranges::all_of(name.substr(target.size() + 1), isLetterOrDigit);
}

/// Whether a name is that of a draft of some file.
bool isDraft(std::string_view name)
{
    return name.size() > kDraftSuffix.size() && isDraftOf(name, name.substr(0, name.size() - kDraftSuffix.size()));
}

/// Removes the plain files directly in a folder whose names pass the test.
template <typename NameTest>
void removeFilesIn(const fs::path& folder, NameTest isToGo)
{
    std::vector<std::string> doomed;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::regular &&
            isToGo(entry->path().filename().string()))
            doomed.push_back(entry->path().string());
    }
    for (const std::string& file : doomed)
        remove(file);
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

/// Whether what was written to the file, or the names that were changed in the folder, have reached the disk.
bool reachesTheDisk(int descriptor)
{
    int result = 0;
    do
        result = ::fsync(descriptor);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

/// Some file systems cannot sync a folder at all, and say so. What they keep of a new name is then out of the
/// program's hands, and the save that made it has done all that it can there.
bool isRefusedFolderSync(int error)
{
    return error == EINVAL || error == ENOTSUP;
}

/// Whether the names that were changed in a folder ("" for the working one) have reached the disk.
bool folderReachesTheDisk(const std::string& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = reachesTheDisk(descriptor) || isRefusedFolderSync(errno);
    return ::close(descriptor) == 0 && synced;
}

} // namespace

void setResourceRoot(std::string_view folder)
{
    const std::lock_guard lock(locations().mutex);
    locations().resourceRoot = asAbsoluteFolder(folder);
}

std::string resourceRoot()
{
    const std::lock_guard lock(locations().mutex);
    return locations().resourceRoot;
}

bool setWritablePath(std::string_view folder)
{
    const std::lock_guard lock(locations().mutex);
    locations().writablePath = asAbsoluteFolder(folder);
    return createDirectory(locations().writablePath);
}

std::string writablePath()
{
    const std::lock_guard lock(locations().mutex);
    return locations().writablePath;
}

void addSearchPath(std::string_view folder, SearchOrder order)
{
    const std::string entry = asFolder(folder);
    const std::lock_guard lock(locations().mutex);
    auto& paths = locations().searchPaths;
    std::erase(paths, entry);
    paths.insert(order == SearchOrder::First ? paths.begin() : paths.end(), entry);
}

void clearSearchPaths()
{
    const std::lock_guard lock(locations().mutex);
    locations().searchPaths.clear();
}

std::vector<std::string> searchPaths()
{
    const std::lock_guard lock(locations().mutex);
    std::vector<std::string> paths;
    for (const std::string& path : locations().searchPaths)
        paths.push_back(path.starts_with('/') ? path : locations().resourceRoot + path);
    return paths;
}

std::string fullPath(std::string_view name)
{
    if (name.starts_with('/')) {
        const std::string path(name);
        return isFile(path) ? path : std::string();
    }
    std::vector<std::string> candidates = searchPaths();
    candidates.push_back(resourceRoot());
    for (std::string& candidate : candidates) {
        if (isFile(candidate.append(name)))
            return candidate;
    }
    return {};
}

bool exists(std::string_view name)
{
    return !fullPath(name).empty();
}

std::optional<std::string> read(std::string_view name)
{
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes)
{
    if (path.empty() || !createFolderFor(path))
        return false;
    std::string draft = path + std::string(kDraftSuffix);
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Without the syncs, a loss of power soon after could leave the new name on a draft that never reached the disk,
    // or the old name on the old content.
    const bool written = writeAll(descriptor, bytes) && reachesTheDisk(descriptor);
    if (::close(descriptor) == 0 && written && rename(draft, path))
        return folderReachesTheDisk(folderOf(path));
    remove(draft);
    return false;
}

void removeDrafts(const std::string& path)
{
    const fs::path target(path);
    const std::string name = target.filename().string();
    if (!name.empty())
        removeFilesIn(target.parent_path(), [&name](std::string_view file) { return isDraftOf(file, name); });
}

void removeDraftsIn(const std::string& folder)
{
    removeFilesIn(folder, isDraft);
}

bool rename(const std::string& from, const std::string& to)
{
    return createFolderFor(to) && ::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool directoryExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool createDirectory(const std::string& path)
{
    fs::path folder = fs::path(path).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    std::vector<fs::path> missing;
    std::error_code error;
    while (!folder.empty() && !fs::exists(folder, error)) {
        missing.push_back(folder);
        if (folder == folder.parent_path())
            break;
        folder = folder.parent_path();
    }
    // A folder that is made is a new name in its parent, which needs a sync as much as the new name of a file: without
    // it a loss of power could take the folder with all that was saved in it, however well each file was saved.
    bool synced = true;
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        if (::mkdir(made->c_str(), 0777) == 0)
            synced = folderReachesTheDisk(made->parent_path().string()) && synced;
        else if (errno != EEXIST)
            break;
    }
    return directoryExists(path) && synced;
}

bool removeDirectory(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<std::string> list(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isFile(entry->path().string()))
            names.push_back(entry->path().lexically_relative(folder).string());
    }
    std::ranges::sort(names);
    return names;
}

std::string folderOf(std::string_view name)
{
    return std::string(name.substr(0, name.rfind('/') + 1));
}

bool isContainedName(std::string_view name)
{
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; }))
        return false;
    for (;;) {
        const size_t slash = name.find('/');
        const std::string_view step = name.substr(0, slash);
        if (step.empty() || step == "." || step == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        name.remove_prefix(slash + 1);
    }
}

} // namespace engine::files
