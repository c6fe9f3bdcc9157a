#pragma once

#include "table/scene/TableTypes.h"

#include <array>
#include <chrono>
#include <functional>
#include <string>

namespace engine {
class Button;
class Label;
class Node;
} // namespace engine

/// The three buttons of a turn, which the action panel and the raise popup both show in the same places. It is a handle
/// on nodes that their holder owns. Their pictures are in the pack "SubPack/BetbtnNew".
class ActionRow {
public:
    enum Slot { kFold, kCall, kRaise, kSlotCount };

    /// The layout's node for each slot.
    static constexpr std::array<const char*, kSlotCount> kNodeNames{"BtnFold", "BtnFollow", "BtnRaise"};

    ActionRow() = default;
    ActionRow(engine::Node* holder, const std::function<void(Slot)>& onTapped);

    engine::Button* button(Slot slot) const { return m_buttons[slot]; }
    /// An empty text hides the button.
    void setText(Slot slot, const std::string& text);
    /// Taps that begin before that moment do nothing.
    void ignoreTapsUntil(std::chrono::microseconds moment) const;

    /// "Call" with the amount, or "Check" for none.
    static std::string callText(int amount);

private:
    std::array<engine::Button*, kSlotCount> m_buttons{};
    std::array<engine::Label*, kSlotCount> m_labels{};
};

/// What the middle button sends for that amount to call: a call, or a check for none.
PlayerAction callOrCheck(int amount);
