#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/widgets/PopuLayer.h"

#include <map>

class LayoutFile;

/// What the popups of the phone accounts share: a panel with a close button, and fields to fill in.
class PhonePopup : public CPopuLayer, private engine::EditBoxDelegate {
protected:
    /// Builds the panel on the layout's node of that name, and gives that node.
    engine::Node* addPanel(const LayoutFile& layout, const std::string& name);

    /// Adds a field that starts out with `value`, and writes its text there whenever editing ends.
    void addField(const LayoutFile& layout, const std::string& name, engine::InputMode mode, std::string& value);
    /// The same for a field that shows dots. It may start empty although there is a value.
    void addPasswordField(const LayoutFile& layout, const std::string& name, std::string& value, bool showsValue);

    /// Shows a popup that takes the place of another, which has just been removed.
    static void showInPlace(CPopuLayer* popup);

private:
    engine::EditBox* addBox(const LayoutFile& layout, const std::string& name, std::string& value);
    void editBoxEditingDidEnd(engine::EditBox* box) override { *m_values.at(box) = box->getText(); }

    engine::Node* m_centre = nullptr;
    std::map<engine::EditBox*, std::string*> m_values;
};
