#include "bench/X11Display.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace bench {
namespace {

/// The game's default window, and the depth of a desktop's screen.
constexpr const char* kScreen = "1280x720x24";

/// The last line of a log, which tells why a program ended.
std::string lastLine(const std::filesystem::path& path)
{
    std::ifstream log(path);
    std::string last;
    for (std::string line; std::getline(log, line);)
        last = line.empty() ? last : line;
    return last;
}

} // namespace

X11Display::X11Display()
{
    if (const char* const given = std::getenv("DISPLAY"); given && *given) {
        m_name = given;
        return;
    }
    // Xvfb picks a free display itself and writes its number to the output; a number chosen here could be taken
    // before the server binds it. It says which it tried, in words that belong in its log.
    const std::filesystem::path log = m_folder.path() / "Xvfb.log";
    m_server = std::make_unique<Process>([&] {
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), STDERR_FILENO);
        executeInstalled({"Xvfb", "-displayfd", "1", "-screen", "0", kScreen, "-nolisten", "tcp"});
    });
    std::string number;
    try {
        m_server->readLine(number);
    } catch (const std::runtime_error&) {
    }
    if (number.empty())
        throw std::runtime_error("Xvfb did not start: " + lastLine(log));
    m_name = ":" + number;
}

std::string X11Display::describe() const
{
    return m_server ? fmt::format("on {}, an Xvfb of {} started for this run", m_name, kScreen)
                    : fmt::format("on {}, the display that DISPLAY names", m_name);
}

} // namespace bench
