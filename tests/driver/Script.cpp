/*
 * Turns a script file into one flat list of lines, so that whoever runs it meets neither includes
 * nor loops. Each line is split into words, and append then either expands it or keeps it with its
 * file and number for messages. Included files go into the same list, so a repeat around an
 * include repeats its lines too.
 */
#include "tests/driver/Script.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace driver {
namespace {

constexpr int kMaxIncludeDepth = 16;

struct Repeat {
    std::size_t firstLine;
    int times;
};

void append(std::vector<Line>& lines, const std::filesystem::path& file, int depth)
{
    std::ifstream in(file);
    if (!in || std::filesystem::is_directory(file))
        fail("cannot read the script {}", file.string());
    if (depth > kMaxIncludeDepth)
        fail("{} includes itself", file.string());

    std::vector<Repeat> repeats;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        Line line{file, ++number, text, splitWords(text)};
        if (line.words.empty())
            continue;
        const std::string& verb = line.words.front();
        if (verb == "include" && line.words.size() == 2) {
            append(lines, file.parent_path() / line.words[1], depth + 1);
        } else if (verb == "repeat" && line.words.size() == 2 && std::atoi(line.words[1].c_str()) > 0) {
            repeats.push_back({lines.size(), std::atoi(line.words[1].c_str())});
        } else if (verb == "end" && !repeats.empty()) {
            // A copy, because inserting into the vector invalidates iterators into it. The body is
            // already there once: with "repeat 3" and two lines, two more copies make six.
            const std::vector<Line> body(lines.begin() + std::ptrdiff_t(repeats.back().firstLine), lines.end());
            for (int i = 1; i < repeats.back().times; ++i)
                lines.insert(lines.end(), body.begin(), body.end());
            repeats.pop_back();
        } else {
            lines.push_back(std::move(line));
        }
    }
    if (!repeats.empty())
        fail("{}: a repeat has no end", file.string());
}

} // namespace

std::vector<std::string> splitWords(std::string_view text)
{
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    // The peek comes before the quotes are read, so a quoted "#1" stays a word.
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);)
        words.push_back(word);
    return words;
}

std::vector<Line> loadScript(const std::filesystem::path& file)
{
    std::vector<Line> lines;
    append(lines, file, 0);
    return lines;
}

} // namespace driver
