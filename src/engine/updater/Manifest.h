#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What identifies the content of one resource file.
struct Fingerprint {
    std::size_t size = 0;
    std::string sha256;

    static Fingerprint of(std::string_view bytes);
    bool operator==(const Fingerprint&) const = default;
};

/// One version of the game's resources, in the format of docs/formats.md.
struct Manifest {
    int version = 0;
    std::string url;
    std::map<std::string, Fingerprint> files;

    /// Nothing when the text is malformed or names a file that would lie outside the update folder.
    static std::optional<Manifest> parse(std::string_view json);
};

} // namespace engine
