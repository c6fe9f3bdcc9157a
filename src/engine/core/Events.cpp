/*
 * Keeps one process-wide table of listeners and calls those whose name equals the event's. Ids
 * only count up, so the ordered map also gives the calling order.
 */
#include "engine/core/Events.h"

#include <map>
#include <vector>

namespace engine::events {
namespace {

struct Registry {
    struct Entry {
        std::string name;
        Listener listener;
    };

    std::map<ListenerId, Entry> entries;
    int lastId = 0;
};

Registry& registry()
{
    static auto* const instance = new Registry;
    return *instance;
}

} // namespace

ListenerId listen(std::string_view name, Listener listener)
{
    const ListenerId id{++registry().lastId};
    registry().entries.emplace(id, Registry::Entry{std::string(name), std::move(listener)});
    return id;
}

void remove(ListenerId id)
{
    // The listener dies outside the map, because what it holds may remove others.
    const auto removed = registry().entries.extract(id);
}

// Works on a copy of the matching listeners, since a listener may change the table while it runs.
// One that was removed meanwhile is skipped; one that was added waits for the next dispatch.
void dispatch(std::string_view name, const std::any& value)
{
    auto& entries = registry().entries;
    std::vector<std::pair<ListenerId, Listener>> audience;
    for (const auto& [id, entry] : entries) {
        if (entry.name == name)
            audience.emplace_back(id, entry.listener);
    }
    for (const auto& [id, listener] : audience) {
        if (entries.contains(id))
            listener(value);
    }
}

} // namespace engine::events
