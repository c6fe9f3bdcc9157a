#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class ScrollView;
}

class LayoutFile;

/// Lets the player pick one of the server areas that the hall offers. The choice is saved at once, and the popup stays
/// until a touch outside closes it.
class CServerEreaSelect : public CPopuLayer {
public:
    static CServerEreaSelect* create() { return createPopup<CServerEreaSelect>(); }

    bool init() override;

    /// The callback runs after each choice.
    void SetCallBack(std::function<void()> callback) { m_callback = std::move(callback); }

private:
    void LoadServerEreaList(const LayoutFile& layout, engine::ScrollView& list);
    void OnServerSelectCallBack(int area);
    void markChosenArea();

    /// Each shown area with its check mark.
    std::vector<std::pair<int, engine::Sprite*>> m_marks;
    std::function<void()> m_callback;
};
