#pragma once

#include <filesystem>
#include <string>

namespace server {

/// Adds a file to the hot update that is served from `folder`, and raises the version in its manifest.
/// A file that is not `intact` is listed with a wrong digest.
void addToUpdate(const std::filesystem::path& folder, const std::string& name, const std::string& content, bool intact);

/// What is served while no update has been published: the version that clients come with, and no files.
std::string emptyManifest();

/// Creates the folders above the file. Throws `std::runtime_error` when it cannot be written.
void writeFile(const std::filesystem::path& file, const std::string& content);

} // namespace server
