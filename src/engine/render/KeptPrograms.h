#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a program is made from. A custom shader's program names the files of its sources, so that a later start can
/// tell whether they are still the game's; the standard programs name none.
struct ProgramSources {
    std::string vertex;
    std::string fragment;
    std::string vertexFile;
    std::string fragmentFile;
};

/// The start of a kept program's file: the mark of this form, the source files' names, the driver's name and version,
/// and the sources. A file is taken only for exactly this head.
std::string keptHead(const ProgramSources& sources, std::string_view driver);
/// The whole file: the head, then the binary's format, length and checksum, then the driver's binary.
std::string keptFile(std::string_view head, std::uint32_t format, std::string_view binary);

struct KeptBinary {
    std::uint32_t format = 0;
    std::string_view bytes;
};
/// The binary in a file that starts with this head and holds all of it unchanged, else nothing. A file of an earlier
/// form, which has no mark, is never taken.
std::optional<KeptBinary> keptBinaryIn(std::string_view file, std::string_view head);

struct KeptSourceFiles {
    std::string vertex;
    std::string fragment;
};
/// The names of the source files that a file of this form gives, empty for a standard program. Nothing for a file of
/// another form.
std::optional<KeptSourceFiles> keptSourceFilesIn(std::string_view file);

/// Linked programs kept in the profile's `programs/` folder in the driver's own form. The first program that a process
/// compiles costs the software renderer nearly as much as drawing the whole first picture, and loading a kept one next
/// to nothing. A file holds what it was made from, with the driver's name and version, so that it is never taken for
/// another program or by another driver, and a checksum of the binary, so that a damaged or truncated one never
/// reaches the driver; such a file, or one that the driver refuses all the same, is compiled again and replaced.
///
/// Each start sweeps the folder on a worker, so that it keeps only what this engine and driver would load: the files
/// of the standard programs that the engine makes now, and those of custom shaders whose files still hold the
/// sources they were made from. Anything else goes: an earlier form, another driver, older sources, strays.
class KeptPrograms {
public:
    /// Needs the graphics context. `standard` holds the sources of every standard program that the engine makes. Where
    /// the driver keeps none, or there is no profile, nothing is kept or swept.
    explicit KeptPrograms(const std::vector<ProgramSources>& standard);

    struct Loaded {
        GLuint program = 0;
        /// A binary that passed its checksum, which the driver would not take.
        bool refused = false;
    };
    /// The program linked from its file, if it has a sound one.
    Loaded load(const ProgramSources& sources) const;
    /// Writes the program's file on a worker.
    void keep(const ProgramSources& sources, GLuint program) const;

private:
    std::string m_folder;
    std::string m_driver;
    PFNGLGETPROGRAMBINARYOESPROC m_get = nullptr;
    PFNGLPROGRAMBINARYOESPROC m_load = nullptr;
};

} // namespace engine
