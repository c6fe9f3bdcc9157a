#pragma once

#include "ui/widgets/PopuLayer.h"

#include <array>

class LayoutFile;

namespace engine {
class Button;
}

/// The friends panel. The servers know no friends, so its first two tabs show a fixed text and the third, which a
/// feature switch hides, describes the invitation rewards.
class CTexasFriendBoard : public CPopuLayer {
public:
    static CTexasFriendBoard* create() { return createPopup<CTexasFriendBoard>(); }

    bool init() override;

private:
    void LoadMoreFriend(const LayoutFile& layout);
    void SelectBoard(std::size_t tab);

    std::array<engine::Button*, 3> m_tabs{};
    engine::Node* m_marker = nullptr;
    engine::Node* m_content = nullptr;
    engine::Vec2 m_contentHome;
    engine::Node* m_moreFriends = nullptr;
};
