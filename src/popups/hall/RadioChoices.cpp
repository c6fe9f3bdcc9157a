/*
 * Turns a list of choices into layout widgets and one radio group that reports the chosen index.
 */
#include "popups/hall/RadioChoices.h"

#include "ui/Screen.h"

using namespace engine;

RadioGroup* addRadioChoices(const LayoutFile& layout, const radioGroup_t& choices, std::function<void(int)> onSelect,
                            Node* parent)
{
    RadioGroup* const group = RadioGroup::create();
    // The order of adding sets the index that onSelect receives, so callers rely on the order of
    // their list.
    for (const radioLabel_t& choice : choices) {
        group->addButton(layout.radio(choice.radioName, parent));
        if (!choice.labelName.empty())
            layout.label(choice.labelName, choice.labelText, parent);
        if (!choice.logoName.empty())
            layout.sprite(choice.logoName, parent);
    }
    // Set after the buttons are in, so nothing that happens while building reaches onSelect.
    group->setSelectCallback([onSelect = std::move(onSelect)](RadioButton*, int index) { onSelect(index); });
    parent->addChild(group);
    return group;
}
