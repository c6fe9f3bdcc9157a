#pragma once

#include <optional>
#include <string>

/// Does what the phone's crop screen does: cuts the middle square out of a picture, shrinks it to the size of a head
/// and saves it as a JPEG in the folder. Gives the new file, whose name follows from its content so that no cache
/// takes it for an earlier one, or nothing when the picture cannot be read or saved.
std::optional<std::string> saveCroppedPicture(const std::string& path, const std::string& folder);
