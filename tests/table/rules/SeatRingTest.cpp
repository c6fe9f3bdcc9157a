#include "table/rules/SeatRing.h"

#include <gtest/gtest.h>

TEST(SeatRing, GoesOnceRoundWhoeverDeals)
{
    EXPECT_EQ(rules::onceRoundAfter(6), (std::array{7, 8, 9, 1, 2, 3, 4, 5, 6}));
    for (const int last : {9, 0, -4, 200})
        EXPECT_EQ(rules::onceRoundAfter(last), (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9})) << last;
}

TEST(SeatRing, ATableWithoutPlacesHasNoWayToGo)
{
    EXPECT_EQ(rules::stepsToPass(0, 5, 3, 1), 0);
    EXPECT_EQ(rules::stepsToPass(10, 5, 3, -1), 0);
}
