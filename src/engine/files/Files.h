#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's access to the disk. A relative name is looked for below each search path in turn and then below the
/// resource root; an absolute one is taken as it stands. Every function may be called from any thread.
namespace engine::files {

/// The folder that holds the bundled resources. Relative search paths start here.
void setResourceRoot(std::string_view folder);
std::string resourceRoot();

/// The folder for the player's own files. It is created if need be, and reported with a closing "/". True when it is
/// there and, if it was made now, its name has reached the disk: else all that is saved in it may be lost with it.
bool setWritablePath(std::string_view folder);
std::string writablePath();

enum class SearchOrder { First, Last };

/// Adding a path that is already listed moves it.
void addSearchPath(std::string_view folder, SearchOrder order = SearchOrder::Last);
void clearSearchPaths();
/// Absolute, each with a closing "/", in the order in which they are tried.
std::vector<std::string> searchPaths();

/// The absolute path of an existing file, or an empty text.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
/// The file's bytes, or nothing when it is absent or unreadable.
std::optional<std::string> read(std::string_view name);

/// Replaces the file in one step, so that a crash or a loss of power leaves the old or the new content but never a part
/// of either. True once the new content and its name have reached the disk. Missing folders are created. The functions
/// from here on take real paths and use no search path.
bool write(const std::string& path, std::string_view bytes);
/// Removes the drafts that write() leaves beside the file when the process ends in the middle: files named after it,
/// with a dot and six letters or digits. Nothing else is touched. Call it before anything writes the file.
void removeDrafts(const std::string& path);
/// The same for every file of a folder whose names are not known in advance: any plain file in it whose name ends in a
/// dot and six letters or digits goes, even one that write() did not leave. Meant for a cache.
void removeDraftsIn(const std::string& folder);
/// Replaces the file at `to`, whose missing folders are created.
bool rename(const std::string& from, const std::string& to);
bool remove(const std::string& path);

bool directoryExists(const std::string& path);
/// Makes the folder and any missing folder above it. True when the folder is there and the names of the folders that
/// were made have reached the disk.
bool createDirectory(const std::string& path);
/// Removes a folder with all that is in it.
bool removeDirectory(const std::string& path);
/// The files at any depth below a folder, sorted, with names relative to it.
std::vector<std::string> list(const std::string& folder);

/// The part of a name up to and including its last "/".
std::string folderOf(std::string_view name);
/// Whether a name from outside is sure to stay below the folder it is appended to.
bool isContainedName(std::string_view name);

} // namespace engine::files
