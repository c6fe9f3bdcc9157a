/*
 * Turns a parsed script line into a call of its step function. The four step tables are merged
 * once into one map, the line's first word or two pick the entry, and the other words are expanded
 * and passed as Arguments. Those are checked when the step asks for them, so a malformed line can
 * fail with its step half done.
 */
#include "tests/driver/Steps.h"

#include <fmt/format.h>

#include <charconv>

namespace driver {
namespace {

std::optional<double> parseNumber(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word has to be used up, so "12" parses while "12px" and an empty word do not.
    return error == std::errc() && end == word.end() ? std::optional(value) : std::nullopt;
}

Steps allSteps()
{
    Steps steps;
    // On a repeated name, merge keeps the earlier step.
    steps.merge(screenSteps());
    steps.merge(deviceSteps());
    steps.merge(serverSteps());
    steps.merge(stressSteps());
    return steps;
}

std::string expand(const Stage& stage, const std::string& word)
{
    // A lone `$` or a word like `$5` passes through as plain text.
    if (word.size() < 2 || word[0] != '$' || !std::isalpha(static_cast<unsigned char>(word[1])))
        return word;
    const auto variable = stage.variables.find(word.substr(1));
    if (variable == stage.variables.end())
        fail("{} has not been set", word);
    return variable->second;
}

} // namespace

const std::string& Arguments::operator[](std::size_t index) const
{
    if (index >= size())
        fail("this step needs at least {} argument(s)", index + 1);
    return m_words[index];
}

bool Arguments::isNumber(std::size_t index) const
{
    return parseNumber((*this)[index]).has_value();
}

double Arguments::number(std::size_t index) const
{
    const std::optional<double> value = parseNumber((*this)[index]);
    if (!value)
        fail("{} is not a number", m_words[index]);
    return *value;
}

std::string Arguments::rest(std::size_t index) const
{
    std::string text = (*this)[index];
    while (++index < size())
        text += ' ' + m_words[index];
    return text;
}

void runLine(Stage& stage, const Line& line)
{
    static const Steps steps = allSteps();
    const std::vector<std::string>& words = line.words;
    // A two-word name wins over a one-word one. The line must hold at least one word.
    const bool twoWords = words.size() > 1 && steps.contains(words[0] + ' ' + words[1]);
    const auto step = steps.find(twoWords ? words[0] + ' ' + words[1] : words[0]);
    if (step == steps.end())
        fail("there is no such step");

    std::vector<std::string> arguments;
    for (std::size_t i = twoWords ? 2 : 1; i < words.size(); ++i)
        arguments.push_back(expand(stage, words[i]));
    step->second(stage, {std::move(arguments), line.file.parent_path()});
    Stage::checkNothingIsMissing();
}

} // namespace driver
