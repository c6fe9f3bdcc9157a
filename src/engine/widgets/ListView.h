#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view whose children are its items: it lines them up by their boxes, from the top or from the left, and
/// sizes the inner area to hold them.
class ListView : public ScrollView {
public:
    static ListView* create() { return make<ListView>(); }

    std::string_view getKind() const override { return "list"; }

    /// Follows items whose size has changed.
    void update(float seconds) override;

protected:
    void layOut() override;
    void onChildAdded(Node* /*child*/) override { layOut(); }
    void onChildRemoved(Node* /*child*/) override { layOut(); }
};

} // namespace engine
