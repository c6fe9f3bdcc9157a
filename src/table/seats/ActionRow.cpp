/*
 * Builds the three turn buttons from the room layout and reports each tap, with its slot, to the
 * one callback that the holder passed in. A button's text also decides whether it is visible, so a
 * holder switches a button off by clearing its text.
 */
#include "table/seats/ActionRow.h"

#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

using namespace engine;

ActionRow::ActionRow(Node* holder, const std::function<void(Slot)>& onTapped)
{
    constexpr std::array<Rgb, kSlotCount> kTextColors{kWhite, kWhite, Rgb{58, 36, 0}};

    const LayoutFile layout = roomLayout();
    for (const Slot slot : {kFold, kCall, kRaise}) {
        m_buttons[slot] = layout.button(kNodeNames[slot], onTap([=] { onTapped(slot); }, press::kPlain), holder);
        m_buttons[slot]->setTag(slot);
        // All three labels use the same layout node, each inside its own button.
        m_labels[slot] = layout.label("BtnFoldText", m_buttons[slot]);
        m_labels[slot]->setColor(kTextColors[slot]);
    }
}

void ActionRow::setText(Slot slot, const std::string& text)
{
    m_buttons[slot]->setVisible(!text.empty());
    m_labels[slot]->setText(text);
}

void ActionRow::ignoreTapsUntil(std::chrono::microseconds moment) const
{
    for (Button* button : m_buttons)
        button->ignoreTouchesUntil(moment);
}

std::string ActionRow::callText(int amount)
{
    return amount > 0 ? LocalizedIt("str_user_goon_nums") + wtoformatNumber_label_short(amount)
                      : LocalizedIt("str_user_look");
}

// Splits at the same point as callText(), so the button's text and the action sent agree.
PlayerAction callOrCheck(int amount)
{
    return amount > 0 ? PlayerAction::Call : PlayerAction::Check;
}
