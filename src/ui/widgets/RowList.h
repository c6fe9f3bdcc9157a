#pragma once

#include "engine/core/Geometry.h"

#include <cstddef>
#include <functional>

namespace engine {
class Node;
class ScrollView;
} // namespace engine

/// Where the rows of a list lie in its scroll view.
struct RowList {
    engine::Size leastSize;
    /// What each row adds to the height, and what is added once.
    float heightPerRow = 0;
    float spareHeight = 0;
    /// The first row's place, counted from the top left, and the distance to the next.
    engine::Vec2 firstRow;
    float stride = 0;

    /// Empties the view, and fills it from the top with the rows that `addRow` builds into it.
    void fill(engine::ScrollView* view, std::size_t rows,
              const std::function<engine::Node*(std::size_t)>& addRow) const;
};

/// The list of the messages, and that of the free rewards.
inline constexpr RowList kMessageRows{{1052, 488}, 130, 88, {525, 68}, 130};
