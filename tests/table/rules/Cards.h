#pragma once

#include "table/rules/Card.h"

#include <sstream>
#include <string>
#include <vector>

/// Cards from a text such as "As Td 2c"; a word that names no card gives `kNoCard`.
inline std::vector<POKERCARD> cards(const std::string& text)
{
    std::vector<POKERCARD> result;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        result.push_back(rules::parseCard(word).value_or(rules::kNoCard));
    return result;
}
