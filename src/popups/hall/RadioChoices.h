#pragma once

#include <functional>
#include <string>
#include <vector>

class LayoutFile;

namespace engine {
class Node;
class RadioGroup;
} // namespace engine

/// One choice of a radio group, by the names of its layout nodes. Only the button is required.
struct radioLabel_t {
    std::string radioName;
    std::string labelName;
    std::string logoName;
    std::string labelText;
};

/// The choices in the order in which the group numbers them.
using radioGroup_t = std::vector<radioLabel_t>;

/// Builds the choices and their group on the parent. The first one is selected, silently.
engine::RadioGroup* addRadioChoices(const LayoutFile& layout, const radioGroup_t& choices,
                                    std::function<void(int index)> onSelect, engine::Node* parent);
