#include "engine/render/RecentDamage.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Keeps each area once, since successive pictures often change the same places.
void addOnce(std::vector<Rect>& areas, const Rect& area)
{
    const auto covers = [&](const Rect& other) { return other.intersection(area) == area; };
    if (area.isEmpty() || std::ranges::any_of(areas, covers))
        return;
    std::erase_if(areas, [&](const Rect& other) { return area.intersection(other) == other; });
    areas.push_back(area);
}

} // namespace

void RecentDamage::add(const Rect& area)
{
    addOnce(m_pending.areas, area);
}

void RecentDamage::swapped()
{
    m_swapped.push_front(std::exchange(m_pending, {}));
    if (m_swapped.size() > kMostAge)
        m_swapped.pop_back();
}

void RecentDamage::forget()
{
    m_pending = {{}, true};
    m_swapped.clear();
}

std::optional<std::vector<Rect>> RecentDamage::toCopy(int age) const
{
    // A buffer of age 1 missed only what is pending; each older one also missed that many swapped pictures.
    if (age < 1 || static_cast<std::size_t>(age - 1) > m_swapped.size() || m_pending.isWhole)
        return std::nullopt;
    std::vector<Rect> areas = m_pending.areas;
    for (auto picture = m_swapped.begin(); picture != m_swapped.begin() + (age - 1); ++picture) {
        if (picture->isWhole)
            return std::nullopt;
        for (const Rect& area : picture->areas)
            addOnce(areas, area);
    }
    return areas;
}

} // namespace engine
