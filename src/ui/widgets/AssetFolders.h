#pragma once

#include <optional>
#include <string>
#include <vector>

/// Replaces every backslash by a slash.
void adjust_file_path(std::string& path);

/// The folder part of a path, with slashes and a closing one, or nothing for a bare file name.
std::optional<std::string> get_file_path(std::string path);

/// The files directly inside a folder of the bundled resources, each as `folder` + "/" + name. A relative folder may be
/// given as inside the application's package, behind "assets/".
std::vector<std::string> dfsFolder(const std::string& folder);

/// The pictures in a folder beside "RoomSceneImg", each named from its "UI/" on if it has one.
std::vector<std::string> GetAllFiles(const std::string& subFolder);
