#pragma once

#include "server/poker/Deal.h"
#include "tests/table/rules/Cards.h"

#include <algorithm>

/// The hole cards of seats 1, 2 and so on, two each, and the board.
inline server::Deal dealOf(const std::string& holes, const std::string& board)
{
    server::Deal deal;
    const auto hole = cards(holes);
    for (std::size_t i = 0; i < hole.size(); ++i)
        deal.hole[1 + i / 2][i % 2] = hole[i];
    std::ranges::copy(cards(board), deal.board.begin());
    return deal;
}
