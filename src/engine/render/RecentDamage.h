#pragma once

#include "engine/core/Geometry.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {

/// What the last few pictures changed, so that a window's buffer that still holds an older picture is brought up to
/// date by copying only that. A software renderer pays for every pixel of the copy. It needs no graphics context.
class RecentDamage {
public:
    /// Buffers older than this are copied whole. Drivers keep two or three.
    static constexpr int kMostAge = 4;

    /// The picture on its way to the window changed there.
    void add(const Rect& area);
    /// The picture went to the window, and the next one begins.
    void swapped();
    /// Nothing is known of any buffer: the next copy is whole.
    void forget();

    /// The areas to copy onto a buffer that was swapped `age` swaps ago, as the window's driver tells: 1 holds the last
    /// picture, and 0 what nobody knows. Nothing means the whole picture.
    std::optional<std::vector<Rect>> toCopy(int age) const;

private:
    /// What one picture changed.
    struct Change {
        std::vector<Rect> areas;
        bool isWhole = false;
    };

    /// The first picture changes everything.
    Change m_pending{{}, true};
    /// The newest first, and only as many as are known.
    std::deque<Change> m_swapped;
};

} // namespace engine
