#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// An invisible box for other nodes, anchored at its bottom-left corner: a row of a list, or a page.
class Panel : public Widget {
public:
    static Panel* create() { return make<Panel>(); }

    Panel()
    {
        setAnchorPoint({});
        setTouchEnabled(false);
    }

    std::string_view getKind() const override { return "panel"; }
};

} // namespace engine
