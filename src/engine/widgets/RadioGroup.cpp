/*
 * Links radio buttons to a group that holds references to them, while each button points back
 * without owning. A tap on an unselected button goes to `select`, which sets the state of all the
 * buttons before it calls back.
 */
#include "engine/widgets/RadioGroup.h"

#include <algorithm>

namespace engine {

RadioButton* RadioButton::create(const CheckPictures& pictures, ImageSource source)
{
    return makeWith<RadioButton>([&](RadioButton& button) { return button.setPictures(pictures, source); });
}

void RadioButton::onTapped()
{
    if (isSelected())
        return;
    CheckButton::onTapped();
    if (m_group)
        m_group->select(m_group->indexOf(this));
}

RadioGroup::~RadioGroup()
{
    // A button may outlive the group, and a later tap would follow a dangling pointer.
    for (RadioButton* button : m_buttons)
        button->m_group = nullptr;
}

void RadioGroup::addButton(RadioButton* button)
{
    if (!button || button->m_group)
        return;
    button->m_group = this;
    m_buttons.emplace_back(button);
    // The first button turns -1 into 0. Later ones apply the present choice again, which also
    // clears a button that arrives selected.
    selectSilently(std::max(m_selectedIndex, 0));
}

RadioButton* RadioGroup::getButton(int index) const
{
    return index >= 0 && index < std::ssize(m_buttons) ? m_buttons[index].get() : nullptr;
}

void RadioGroup::select(int index)
{
    selectSilently(index);
    if (const SelectCallback callback = m_selectCallback; callback && getButton(index))
        callback(getButton(index), index);
}

void RadioGroup::selectSilently(int index)
{
    const RadioButton* chosen = getButton(index);
    if (!chosen)
        return;
    m_selectedIndex = index;
    for (RadioButton* button : m_buttons)
        button->setSelected(button == chosen);
}

int RadioGroup::indexOf(const RadioButton* button) const
{
    // An unknown button gives the number of buttons, an index that `getButton` answers with null.
    return static_cast<int>(std::ranges::find(m_buttons, button, &Ref<RadioButton>::get) - m_buttons.begin());
}

} // namespace engine
