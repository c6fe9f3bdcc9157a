/*
 * Keeps linked shader programs on disk as driver binaries. A file is a head, which holds the
 * source file names, the driver and both sources, followed by a format, a length, a digest and the
 * binary; its name is a hash of the head. The constructor finds out whether the driver supports
 * this and starts a background sweep of stale files. `load` then turns a matching file into a
 * program, and `keep` fetches a program's binary and writes it in the background. An empty folder
 * path switches all of this off.
 */
#include "engine/render/KeptPrograms.h"

#include "support/StringUtil.h"

#include "engine/core/Background.h"
#include "engine/files/Files.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <set>

namespace engine {
namespace {

/// Files of an earlier form began with the driver's name.
constexpr std::string_view kMark = "kept program 2\n";
constexpr std::size_t kDigestSize = 16;
// The fixed part between head and binary: 4 bytes of format, 8 of length and 16 of digest, 28 in
// all.
constexpr std::size_t kTailSize = sizeof(std::uint32_t) + sizeof(std::uint64_t) + kDigestSize;

template <class Number>
void append(std::string& bytes, Number number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Copies the bytes because the offset need not be aligned for the number. The caller must have
// checked that enough bytes are there.
template <class Number>
Number numberAt(std::string_view bytes, std::size_t offset)
{
    Number number{};
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

// Two heads with the same hash would share a name, but a reader also compares the whole head, so
// the wrong program is not taken.
std::string nameOf(std::string_view head)
{
    return fmt::format("{:016x}", std::hash<std::string_view>{}(head));
}

/// Writing and sweeping take turns, so that a sweep never judges a file while it is being replaced.
std::mutex& folderLock()
{
    static std::mutex lock;
    return lock;
}

/// Whether the file is a custom shader's whose files still hold its sources, for this driver.
bool isCurrentCustom(std::string_view name, std::string_view file, std::string_view driver)
{
    const auto names = keptSourceFilesIn(file);
    // Without a file name there is nothing on disk to compare the sources with, so the kept file
    // does not count as current.
    if (!names || names->vertex.empty())
        return false;
    auto vertex = files::read(names->vertex);
    auto fragment = files::read(names->fragment);
    if (!vertex || !fragment)
        return false;
    // The head is built afresh from today's sources and driver. An edit to either source, or
    // another driver, changes it, and the old file no longer matches.
    const std::string head =
        keptHead({std::move(*vertex), std::move(*fragment), names->vertex, names->fragment}, driver);
    return nameOf(head) == name && keptBinaryIn(file, head);
}

void sweep(const std::string& folder, const std::set<std::string>& standardNames, const std::string& driver)
{
    const std::lock_guard lock(folderLock());
    for (const std::string& name : files::list(folder)) {
        // A damaged standard one is replaced when it is next loaded.
        if (standardNames.contains(name))
            continue;
        const auto file = files::read(folder + name);
        if (!file || !isCurrentCustom(name, *file, driver))
            files::remove(folder + name);
    }
}

} // namespace

// The names come first so that `keptSourceFilesIn` can read them without knowing the rest. The
// zero bytes mark where each source ends; without them "ab" and "c" would give the same head as
// "a" and "bc".
std::string keptHead(const ProgramSources& sources, std::string_view driver)
{
    return fmt::format("{}{}\n{}\n{}{}{}{}{}", kMark, sources.vertexFile, sources.fragmentFile, driver, sources.vertex,
                       '\0', sources.fragment, '\0');
}

std::string keptFile(std::string_view head, std::uint32_t format, std::string_view binary)
{
    std::string bytes(head);
    append(bytes, format);
    append(bytes, static_cast<std::uint64_t>(binary.size()));
    bytes += StringUtil::md5Bin(binary);
    bytes += binary;
    return bytes;
}

// The size is checked first, so the reads below stay inside the file. After a head of 1000 bytes
// the format is at 1000, the length at 1004, the digest at 1012 and the binary at 1028. The bytes
// given back are a view into `file`, which must outlive them.
std::optional<KeptBinary> keptBinaryIn(std::string_view file, std::string_view head)
{
    if (file.size() < head.size() + kTailSize || !file.starts_with(head))
        return std::nullopt;
    const std::size_t start = head.size() + kTailSize;
    const std::string_view binary = file.substr(start);
    if (numberAt<std::uint64_t>(file, head.size() + sizeof(std::uint32_t)) != binary.size() ||
        file.substr(start - kDigestSize, kDigestSize) != StringUtil::md5Bin(binary))
        return std::nullopt;
    return KeptBinary{numberAt<std::uint32_t>(file, head.size()), binary};
}

std::optional<KeptSourceFiles> keptSourceFilesIn(std::string_view file)
{
    if (!file.starts_with(kMark))
        return std::nullopt;
    file.remove_prefix(kMark.size());
    const std::size_t vertexEnd = file.find('\n');
    const std::size_t fragmentEnd = file.find('\n', vertexEnd + 1);
    // One test covers both searches: if the first finds no line end, adding 1 wraps to 0, and the
    // second search fails as well.
    if (fragmentEnd == std::string_view::npos)
        return std::nullopt;
    return KeptSourceFiles{std::string(file.substr(0, vertexEnd)),
                           std::string(file.substr(vertexEnd + 1, fragmentEnd - vertexEnd - 1))};
}

// Needs a current graphics context, since it asks the driver for its strings and functions.
KeptPrograms::KeptPrograms(const std::vector<ProgramSources>& standard)
    : m_folder(files::writablePath().empty() ? "" : files::writablePath() + "programs/")
{
    const auto text = [](GLenum name) {
        const auto* const value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "");
    };
    GLint formats = 0;
    if (text(GL_EXTENSIONS).find("GL_OES_get_program_binary") != std::string::npos)
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    m_get = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
    m_load = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
    // A function address alone does not prove support, so the driver must also offer at least one
    // binary format.
    if (formats <= 0 || !m_get || !m_load)
        m_folder.clear();
    m_driver = text(GL_RENDERER) + "\n" + text(GL_VERSION) + "\n";
    if (m_folder.empty())
        return;
    std::set<std::string> standardNames;
    for (const ProgramSources& sources : standard)
        standardNames.insert(nameOf(keptHead(sources, m_driver)));
    // Reading the folder waits for the disk, and the first picture needs none of it.
    background::run([folder = m_folder, standardNames = std::move(standardNames), driver = m_driver] {
        // Runs on copies only, so it does not depend on this object still being there.
        sweep(folder, standardNames, driver);
    });
}

KeptPrograms::Loaded KeptPrograms::load(const ProgramSources& sources) const
{
    if (m_folder.empty())
        return {};
    const std::string head = keptHead(sources, m_driver);
    // Must stay alive until the driver has taken the binary, which is only a view into it.
    const auto file = files::read(m_folder + nameOf(head));
    const auto binary = file ? keptBinaryIn(*file, head) : std::nullopt;
    if (!binary)
        return {};
    const GLuint program = glCreateProgram();
    m_load(program, binary->format, binary->bytes.data(), static_cast<GLint>(binary->bytes.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A driver may refuse a binary that is intact, so the link status decides. The second value of
    // the result tells a refusal from a file that was absent or did not match.
    if (linked == GL_TRUE)
        return {program};
    glDeleteProgram(program);
    return {0, true};
}

void KeptPrograms::keep(const ProgramSources& sources, GLuint program) const
{
    // A name on more than one line could not be read back.
    if (m_folder.empty() || sources.vertexFile.find('\n') != std::string::npos ||
        sources.fragmentFile.find('\n') != std::string::npos)
        return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0)
        return;
    GLenum format = 0;
    std::string binary(static_cast<std::size_t>(length), '\0');
    // The driver puts the number of bytes it really wrote into `length`, and the string is cut to
    // that. This must happen here, on the thread that has the context; only the writing can wait.
    m_get(program, length, &length, &format, binary.data());
    binary.resize(static_cast<std::size_t>(length));
    // The captures below are set up in order, so the path is worked out from the head before the
    // head is moved away.
    std::string head = keptHead(sources, m_driver);
    // Writing waits for the disk.
    background::run([path = m_folder + nameOf(head), head = std::move(head), format, binary = std::move(binary)] {
        // The digest is computed before the lock is taken, which is then held only for the write.
        const std::string file = keptFile(head, format, binary);
        const std::lock_guard lock(folderLock());
        files::write(path, file);
    });
}

} // namespace engine
