#pragma once

#include "engine/widgets/CheckButton.h"

namespace engine {

class RadioGroup;

/// A check button that a tap selects but never clears. Its group does that.
class RadioButton : public CheckButton {
public:
    /// Null when the background is missing.
    static RadioButton* create(const CheckPictures& pictures, ImageSource source = ImageSource::File);

    std::string_view getKind() const override { return "radio"; }

protected:
    void onTapped() override;

private:
    friend class RadioGroup;

    RadioGroup* m_group = nullptr;
};

/// Keeps exactly one of its buttons selected. It shows nothing and is not the buttons' parent; it is a node so that
/// the screen can own it.
class RadioGroup : public Node {
public:
    using SelectCallback = std::function<void(RadioButton* button, int index)>;

    static RadioGroup* create() { return make<RadioGroup>(); }

    ~RadioGroup() override;

    std::string_view getKind() const override { return "radiogroup"; }

    /// The first button becomes the selected one, silently. Null is ignored.
    void addButton(RadioButton* button);
    /// Null for an index that no button has.
    RadioButton* getButton(int index) const;
    /// -1 while the group is empty.
    int getSelectedIndex() const { return m_selectedIndex; }

    /// Tells the callback, even if that button was selected already. An index that no button has is ignored.
    void select(int index);
    void selectSilently(int index);
    void setSelectCallback(SelectCallback callback) { m_selectCallback = std::move(callback); }

private:
    friend class RadioButton;

    int indexOf(const RadioButton* button) const;

    std::vector<Ref<RadioButton>> m_buttons;
    int m_selectedIndex = -1;
    SelectCallback m_selectCallback;
};

} // namespace engine
