#pragma once

#include "tests/driver/Script.h"
#include "tests/driver/Stage.h"

namespace driver {

/// The words of a line that follow the step's name. Asking for one that is absent or malformed throws Failure.
class Arguments {
public:
    Arguments(std::vector<std::string> words, std::filesystem::path scriptFolder)
        : m_words(std::move(words)), m_scriptFolder(std::move(scriptFolder))
    {}

    std::size_t size() const { return m_words.size(); }
    const std::string& operator[](std::size_t index) const;
    bool isNumber(std::size_t index) const;
    double number(std::size_t index) const;
    double numberOr(std::size_t index, double fallback) const { return index < size() ? number(index) : fallback; }
    int integer(std::size_t index) const { return static_cast<int>(number(index)); }
    /// The words from this one on, with single spaces between them.
    std::string rest(std::size_t index) const;
    /// A file named from the folder of the script that holds the line.
    std::filesystem::path file(std::size_t index) const { return m_scriptFolder / (*this)[index]; }

private:
    std::vector<std::string> m_words;
    std::filesystem::path m_scriptFolder;
};

using Step = void (*)(Stage& stage, const Arguments& arguments);

/// Steps by name. A name is one word, or two as in "server stop".
using Steps = std::map<std::string, Step>;

// docs/scenarios.md describes them all.
Steps screenSteps();
Steps deviceSteps();
Steps serverSteps();
Steps stressSteps();

/// Carries out one line, with its `$variables` filled in.
void runLine(Stage& stage, const Line& line);

} // namespace driver
