#pragma once

#include "engine/widgets/CheckButton.h"

#include <memory>

class CUIManRadioButtonGroup;

/// A radio button that swaps its background and its cross when it is selected, and shrinks a little while pressed. In
/// a group with `enableCheckRadio`, a second tap clears it again.
class CUIManRadioButton : public engine::CheckButton {
public:
    enum class EventType { Selected, Unselected };
    using Listener = std::function<void(CUIManRadioButton* button, EventType event)>;

    /// Null when the background is missing.
    static CUIManRadioButton* create(std::string background, std::string backgroundSelected, std::string cross,
                                     std::string crossSelected, engine::ImageSource source = engine::ImageSource::File);

    /// A button with the same pictures, state and listener. It reports to the same group without being listed there.
    CUIManRadioButton* clone() const;

    std::string_view getKind() const override { return "radio"; }

    void addEventListener(Listener listener) { m_listener = std::move(listener); }

    /// A new picture shows from the next change of the selection.
    void SetBackGround(std::string name) { m_normal.background = std::move(name); }
    void SetBackGroundSelected(std::string name) { m_selected.background = std::move(name); }
    void SetCross(std::string name) { m_normal.cross = std::move(name); }
    void SetCrossSelected(std::string name) { m_selected.cross = std::move(name); }

    /// The cross shows at first in both states; after this, only while the button is selected.
    void HideCross() { setMarkShown(MarkShown::WhenSelected); }

    /// Tells nobody.
    void setSelected(bool selected) override;
    /// Tells the listener, and then the group.
    void dispatchSelectChangedEvent(bool selected);

protected:
    void onTapped() override;

private:
    friend class CUIManRadioButtonGroup;

    struct Look {
        std::string background;
        std::string cross;
    };

    bool show(const Look& look) { return setPictures({.background = look.background, .mark = look.cross}, m_source); }
    bool isInCheckRadioGroup() const;

    Look m_normal;
    Look m_selected;
    engine::ImageSource m_source = engine::ImageSource::File;
    std::weak_ptr<CUIManRadioButtonGroup> m_group;
    Listener m_listener;
};

/// Keeps at most one of its buttons selected. It shows nothing and is not their parent; it is a node so that a screen
/// can own it.
class CUIManRadioButtonGroup : public engine::Node {
public:
    enum class EventType { SelectChanged };
    /// With `enableCheckRadio` it also hears of the button that lost the selection, so ask the button for its state.
    using Listener = std::function<void(CUIManRadioButton* button, int index, EventType event)>;

    static CUIManRadioButtonGroup* create() { return engine::make<CUIManRadioButtonGroup>(); }

    /// A second group over the same buttons, which go on reporting to this one. It is no check radio.
    CUIManRadioButtonGroup* clone() const;

    void addEventListener(Listener listener) { m_listener = std::move(listener); }

    /// Unless no selection is allowed, the first button becomes the selected one, silently.
    void addRadioButton(CUIManRadioButton* button);
    void removeRadioButton(CUIManRadioButton* button);
    void removeAllRadioButtons();
    int getNumberOfRadioButtons() const { return static_cast<int>(m_buttons.size()); }
    /// Null for an index that no button has.
    CUIManRadioButton* getRadioButtonByIndex(int index) const;

    /// The button that was selected last, or -1. One that a second tap has cleared still counts.
    int getSelectedButtonIndex() const { return indexOf(m_selectedButton); }
    /// An index that no button has is ignored.
    void setSelectedButton(int index);
    void setSelectedButton(CUIManRadioButton* button);
    /// Silent about the new button; the old one still reports that it was cleared.
    void setSelectedButtonWithoutEvent(int index);
    void setSelectedButtonWithoutEvent(CUIManRadioButton* button);
    /// Clears the selected button, which reports it.
    void deselect();
    void ResetAll() { deselect(); }

    void setAllowedNoSelection(bool allowed);
    bool isAllowedNoSelection() const { return m_allowedNoSelection; }
    /// Lets a tap on the selected button clear it.
    void enableCheckRadio() { m_checkRadio = true; }
    bool isCheckRadio() const { return m_checkRadio; }

    void onChangedRadioButtonSelect(CUIManRadioButton* button);

private:
    int indexOf(const CUIManRadioButton* button) const;
    bool needsSelection() const { return !m_allowedNoSelection && !m_selectedButton; }

    std::vector<engine::Ref<CUIManRadioButton>> m_buttons;
    CUIManRadioButton* m_selectedButton = nullptr;
    Listener m_listener;
    bool m_allowedNoSelection = false;
    bool m_checkRadio = false;
    /// Owns nothing. The buttons' links end with it, since a button may outlive its group.
    std::shared_ptr<CUIManRadioButtonGroup> m_link{this, [](auto*) {}};
};
