#pragma once

#include "ui/layout/WidgetBuilders.h"

#include <string_view>

/// A layout to build a screen from, one line for each widget: `layout.sprite("Board", centre)`. It is a light handle,
/// fit to be a local variable or a member.
///
/// Every function builds a new widget from the node of that name, adds it to the parent and returns it. A node that
/// the layout lacks is reported as missing and gives null.
class LayoutFile {
public:
    /// Loads the file, unless it is loaded already.
    explicit LayoutFile(const std::string& file);
    /// For a layout that the controller holds.
    explicit LayoutFile(const JsonValueMap& nodes) : m_nodes(&nodes) {}

    engine::Node* node(const std::string& name, engine::Node* parent) const;
    engine::Sprite* sprite(const std::string& name, engine::Node* parent) const;
    engine::ImageView* image(const std::string& name, engine::Node* parent) const;
    engine::ParticleSystem* particles(const std::string& name, engine::Node* parent) const;

    engine::Label* label(const std::string& name, engine::Node* parent) const;
    /// A label that shows this text as it stands.
    engine::Label* label(const std::string& name, std::string_view text, engine::Node* parent) const;
    /// A label that shows the localised text of a key.
    engine::Label* caption(const std::string& name, std::string_view textKey, engine::Node* parent) const;

    engine::Button* button(const std::string& name, TouchCallback callback, engine::Node* parent) const;
    /// A button whose title is the localised text of a key. Its node needs a "ButtonText" for the title's style.
    engine::Button* button(const std::string& name, std::string_view titleKey, TouchCallback callback,
                           engine::Node* parent) const;
    engine::Slider* slider(const std::string& name, SlideCallback callback, engine::Node* parent) const;
    engine::EditBox* editBox(const std::string& name, engine::Node* parent) const;
    engine::RadioButton* radio(const std::string& name, engine::Node* parent) const;

    engine::ScrollView* scrollView(const std::string& name, engine::Node* parent) const;
    engine::ListView* listView(const std::string& name, engine::Node* parent) const;
    engine::PageView* pageView(const std::string& name, engine::Node* parent) const;
    /// A row of a list, or a page.
    engine::Panel* panel(const std::string& name, engine::Node* parent) const;

    /// Where the node of that name would be put.
    engine::Vec2 position(const std::string& name) const;
    /// The file of the node's own picture; empty when it shows a frame of a pack, or nothing.
    std::string pictureFile(const std::string& name) const;

private:
    const JsonValueMap* m_nodes;
};
