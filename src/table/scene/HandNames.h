#pragma once

#include "table/rules/HandEvaluator.h"

#include <string>

// Hand types are the numbers of rules::HandType.

/// The localised name of a hand type; empty for a number that names none.
std::string GetCardTypeName(int type);

/// Finds the best hand among up to seven cards, and gives its localised name.
std::string GetCardTipName(rules::BestHand& best, std::span<const POKERCARD> cards);

/// What a winner's seat says: the name of his hand from a pair upwards, and "Winner" for any other.
std::string GetTexasWinType(int type);
