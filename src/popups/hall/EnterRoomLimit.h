#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>

class LayoutFile;

namespace engine {
class Button;
}

/// The options for entering a cash game: nine or five seats, normal or quick, and whether to enter without asking next
/// time. Every change is saved at once. Its button enters a room of the chosen stake.
class CEnterRoomLimit : public CPopuLayer {
public:
    static constexpr int kFullTable = 9;
    static constexpr int kShortTable = 5;

    static CEnterRoomLimit* create() { return createPopup<CEnterRoomLimit>(); }

    bool init() override;

    void SetSmallBlind(int smallBlind) { m_smallBlind = smallBlind; }
    /// Runs after each change of the seat count or the speed.
    void SetCallBack(std::function<void()> callback) { m_callback = std::move(callback); }
    /// Leaves only the options.
    void HideEnterRoom();
    /// Lets the popup grow in over a light mask.
    void show();

private:
    void buildChoices(const LayoutFile& layout, engine::Node* centre);
    void changeOption(int& option, const char* key, int value);
    void DefaultConfigCallBack();
    void showUseDefault();
    void EnterRoomCallBack();

    engine::Button* m_enterButton = nullptr;
    engine::Button* m_defaultCheckBox = nullptr;
    int m_smallBlind = 10;
    std::function<void()> m_callback;
};
