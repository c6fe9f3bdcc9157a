/*
 * Implements radio buttons and the group that keeps at most one of them selected. A tap changes
 * the button's state and pictures, then dispatchSelectChangedEvent() tells the button's listener
 * and after it the group, which clears the former button and tells its own listener. The group
 * owns references to its buttons, while they hold only a weak link back.
 */
#include "ui/widgets/ManRadioButton.h"

#include <algorithm>

using namespace engine;

CUIManRadioButton* CUIManRadioButton::create(std::string background, std::string backgroundSelected, std::string cross,
                                             std::string crossSelected, ImageSource source)
{
    constexpr float kPressZoom = -0.05f;

    return makeWith<CUIManRadioButton>([&](CUIManRadioButton& button) {
        button.m_normal = {std::move(background), std::move(cross)};
        button.m_selected = {std::move(backgroundSelected), std::move(crossSelected)};
        button.m_source = source;
        button.setMarkShown(MarkShown::Always);
        button.setPressZoom(kPressZoom);
        return button.show(button.m_normal);
    });
}

CUIManRadioButton* CUIManRadioButton::clone() const
{
    CUIManRadioButton* const copy =
        create(m_normal.background, m_selected.background, m_normal.cross, m_selected.cross, m_source);
    if (copy) {
        copy->setSelected(isSelected());
        copy->m_listener = m_listener;
        copy->m_group = m_group;
    }
    return copy;
}

void CUIManRadioButton::setSelected(bool selected)
{
    // Returning here avoids setting the same pictures again.
    if (selected == isSelected())
        return;
    CheckButton::setSelected(selected);
    show(selected ? m_selected : m_normal);
}

void CUIManRadioButton::onTapped()
{
    // Outside a check radio group a tap on the selected button changes nothing and reports
    // nothing.
    if (isSelected() && !isInCheckRadioGroup())
        return;
    setSelected(!isSelected());
    dispatchSelectChangedEvent(isSelected());
}

void CUIManRadioButton::dispatchSelectChangedEvent(bool selected)
{
    // A listener may drop the last other reference to this button, which is still needed below.
    const Ref<Node> keepAlive = this;
    // The copy stays valid if the listener installs another one while it runs.
    if (const Listener listener = m_listener)
        listener(this, selected ? EventType::Selected : EventType::Unselected);
    // A plain group hears only of selections. The link yields null once the group is gone.
    if (const auto group = m_group.lock(); group && (selected || group->isCheckRadio()))
        group->onChangedRadioButtonSelect(this);
}

bool CUIManRadioButton::isInCheckRadioGroup() const
{
    const auto group = m_group.lock();
    return group && group->isCheckRadio();
}

CUIManRadioButtonGroup* CUIManRadioButtonGroup::clone() const
{
    CUIManRadioButtonGroup* const copy = create();
    copy->m_buttons = m_buttons;
    copy->m_selectedButton = m_selectedButton;
    copy->m_listener = m_listener;
    copy->m_allowedNoSelection = m_allowedNoSelection;
    return copy;
}

void CUIManRadioButtonGroup::addRadioButton(CUIManRadioButton* button)
{
    if (!button)
        return;
    // A button reports to one group, the last that added it.
    button->m_group = m_link;
    m_buttons.emplace_back(button);
    if (needsSelection())
        setSelectedButtonWithoutEvent(button);
}

void CUIManRadioButtonGroup::removeRadioButton(CUIManRadioButton* button)
{
    if (indexOf(button) < 0)
        return;
    // The link goes first, so that clearing the button below reaches its own listener but not this
    // group.
    button->m_group.reset();
    // This has to precede the erasing, which may release the last reference to the button that
    // m_selectedButton points to.
    if (button == m_selectedButton)
        deselect();
    std::erase_if(m_buttons, [button](const auto& entry) { return entry.get() == button; });
    // The first remaining button takes over. In an empty group the index finds nothing and no
    // button is selected.
    if (needsSelection())
        setSelectedButtonWithoutEvent(0);
}

void CUIManRadioButtonGroup::removeAllRadioButtons()
{
    while (!m_buttons.empty())
        removeRadioButton(m_buttons.front());
}

CUIManRadioButton* CUIManRadioButtonGroup::getRadioButtonByIndex(int index) const
{
    return index >= 0 && index < getNumberOfRadioButtons() ? m_buttons[index].get() : nullptr;
}

void CUIManRadioButtonGroup::setSelectedButton(int index)
{
    if (CUIManRadioButton* const button = getRadioButtonByIndex(index))
        setSelectedButton(button);
}

void CUIManRadioButtonGroup::setSelectedButton(CUIManRadioButton* button)
{
    setSelectedButtonWithoutEvent(button);
    // This passes the button that is now selected, not the argument, so after a refused button the
    // listener hears of the present one again.
    onChangedRadioButtonSelect(m_selectedButton);
}

void CUIManRadioButtonGroup::setSelectedButtonWithoutEvent(int index)
{
    if (CUIManRadioButton* const button = getRadioButtonByIndex(index))
        setSelectedButtonWithoutEvent(button);
}

void CUIManRadioButtonGroup::setSelectedButtonWithoutEvent(CUIManRadioButton* button)
{
    // Null means no selection and counts only where that is allowed; a button has to be listed in
    // this group.
    const bool acceptable = button ? indexOf(button) >= 0 : m_allowedNoSelection;
    if (!acceptable || button == m_selectedButton)
        return;
    // The old button is cleared before the new one is set, so the two are never selected together.
    deselect();
    m_selectedButton = button;
    if (button)
        button->setSelected(true);
}

void CUIManRadioButtonGroup::deselect()
{
    if (CUIManRadioButton* const button = m_selectedButton) {
        button->setSelected(false);
        button->dispatchSelectChangedEvent(false);
    }
    // The pointer is reset only after the event. A check radio group is called back during it and
    // would otherwise take the cleared button for a new selection and store it again.
    m_selectedButton = nullptr;
}

void CUIManRadioButtonGroup::setAllowedNoSelection(bool allowed)
{
    m_allowedNoSelection = allowed;
    if (needsSelection())
        setSelectedButton(0);
}

void CUIManRadioButtonGroup::onChangedRadioButtonSelect(CUIManRadioButton* button)
{
    const Ref<Node> keepAlive = this;
    // After a tap that clears the selected button the pointer already matches, so it stays and
    // only the listener is told.
    if (m_selectedButton != button) {
        deselect();
        m_selectedButton = button;
    }
    if (const Listener listener = m_listener)
        listener(button, indexOf(button), EventType::SelectChanged);
}

int CUIManRadioButtonGroup::indexOf(const CUIManRadioButton* button) const
{
    const auto found = std::ranges::find(m_buttons, button, &Ref<CUIManRadioButton>::get);
    return found == m_buttons.end() ? -1 : static_cast<int>(found - m_buttons.begin());
}
