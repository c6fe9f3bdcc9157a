#include "engine/core/Ref.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<Ref<RefCounted>>& frameObjects()
{
    static auto* const objects = new std::vector<Ref<RefCounted>>;
    return *objects;
}

} // namespace

void RefCounted::drop()
{
    if (--m_references > 0)
        return;
    // A destructor may hand its object to code that holds it for a moment, which must not delete it a second time.
    m_references = std::numeric_limits<int>::max() / 2;
    delete this;
}

void keepUntilFrameEnd(RefCounted* object)
{
    frameObjects().emplace_back(object);
}

void releaseFrameObjects()
{
    // Destructors may keep further objects.
    while (!frameObjects().empty())
        std::exchange(frameObjects(), {}).clear();
}

} // namespace engine
