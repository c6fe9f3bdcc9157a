#pragma once

#include "engine/core/Geometry.h"

#include <cstddef>

class CUserData;

namespace engine {
class Node;
}

/// The z-orders of the popups that the hall's popups open in their turn.
namespace hallZOrder {

inline constexpr int kOverMenu = 20000;
inline constexpr int kHeadChoice = 30000;
inline constexpr int kTableLook = 30000;
inline constexpr int kLookPicker = 40000;
inline constexpr int kPhotoConfirmation = 50000;

} // namespace hallZOrder

/// Hides a placeholder and puts the player's round head beside it, at its place and size.
engine::Node* addHeadAt(engine::Node* placeholder, const CUserData& player);

/// Where the rows of a list lie in its scroll view.
struct RowList {
    engine::Size leastSize;
    /// What each row adds to the height, and what is added once.
    float heightPerRow = 0;
    float spareHeight = 0;
    /// The first row's place, counted from the top left, and the distance to the next.
    engine::Vec2 firstRow;
    float stride = 0;

    engine::Size innerSize(std::size_t rows) const;
    engine::Vec2 place(std::size_t row, std::size_t rows) const;
};
