#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

/// Ends the run: a step could not be carried out, or what it expects is not so.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

/// One line of a script.
struct Line {
    std::filesystem::path file;
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

/// Splits at spaces. Double quotes keep words together, and a word that begins with `#` starts a comment.
std::vector<std::string> splitWords(std::string_view text);

/// The steps of a script, with every `include` and `repeat` written out. Throws Failure.
std::vector<Line> loadScript(const std::filesystem::path& file);

} // namespace driver
