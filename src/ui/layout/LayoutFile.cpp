/*
 * Gives access to one layout by node name: each building method passes the matching builder, the
 * node map and the name to lookup::build(), followed by the builder's own arguments. The object
 * holds just a pointer to the map, so copies are cheap and share the same nodes. Texts and titles
 * from the caller are set after the widget is built, on top of the style from the layout.
 */
#include "ui/layout/LayoutFile.h"

#include "app/Localized.h"
#include "ui/layout/BuilderSteps.h"
#include "ui/layout/Lookup.h"
#include "ui/layout/NodeProperties.h"

using namespace engine;

LayoutFile::LayoutFile(const std::string& file)
{
    // Loading comes first, because GetJsonContent() would otherwise return the shared empty map
    // and this object would keep pointing to it. The pointer stays valid since the registry never
    // removes or moves a map. A file that failed to load leaves no nodes to find.
    LoadJsonMapFile(file);
    m_nodes = &GetJsonContent(file);
}

Node* LayoutFile::node(const std::string& name, Node* parent) const
{
    return lookup::build(AddNodeByJson, *m_nodes, name, parent);
}

Sprite* LayoutFile::sprite(const std::string& name, Node* parent) const
{
    return lookup::build(AddSpriteByJson, *m_nodes, name, parent);
}

ImageView* LayoutFile::image(const std::string& name, Node* parent) const
{
    return lookup::build(AddImageView, *m_nodes, name, parent);
}

ParticleSystem* LayoutFile::particles(const std::string& name, Node* parent) const
{
    return lookup::build(addParticlesByJson, *m_nodes, name, parent);
}

Label* LayoutFile::label(const std::string& name, Node* parent) const
{
    return lookup::build(AddLableByJson, *m_nodes, name, parent);
}

Label* LayoutFile::label(const std::string& name, std::string_view text, Node* parent) const
{
    Label* const built = label(name, parent);
    // A missing node gives null, so the text is set just on a label that was built. It replaces
    // the node's "LabelText".
    if (built)
        built->setText(text);
    return built;
}

Label* LayoutFile::caption(const std::string& name, std::string_view textKey, Node* parent) const
{
    // The key is resolved once, at this call.
    return label(name, LocalizedIt(textKey), parent);
}

Button* LayoutFile::button(const std::string& name, TouchCallback callback, Node* parent) const
{
    return lookup::build(AddButtonByJson, *m_nodes, name, std::move(callback), parent);
}

Button* LayoutFile::button(const std::string& name, std::string_view titleKey, TouchCallback callback,
                           Node* parent) const
{
    Button* const built = button(name, std::move(callback), parent);
    if (built)
        built->setTitle(LocalizedIt(titleKey));
    return built;
}

Slider* LayoutFile::slider(const std::string& name, SlideCallback callback, Node* parent) const
{
    return lookup::build(AddSliderByJson, *m_nodes, name, std::move(callback), parent);
}

EditBox* LayoutFile::editBox(const std::string& name, Node* parent) const
{
    return lookup::build(lookup::plainEditBox, *m_nodes, name, parent);
}

RadioButton* LayoutFile::radio(const std::string& name, Node* parent) const
{
    // This builder brings its own fixed pictures, so the node's picture entries do not choose
    // them.
    return lookup::build(AddRadioButtonEnterLimit, *m_nodes, name, parent);
}

ScrollView* LayoutFile::scrollView(const std::string& name, Node* parent) const
{
    return lookup::build(AddScorllViewByJson, *m_nodes, name, parent);
}

ListView* LayoutFile::listView(const std::string& name, Node* parent) const
{
    return lookup::build(AddListViewByJson, *m_nodes, name, parent);
}

PageView* LayoutFile::pageView(const std::string& name, Node* parent) const
{
    return lookup::build(AddPageViewByJson, *m_nodes, name, parent);
}

Panel* LayoutFile::panel(const std::string& name, Node* parent) const
{
    return lookup::build(AddLayoutByJson, *m_nodes, name, parent);
}

Vec2 LayoutFile::position(const std::string& name) const
{
    // Reads the map without building a widget.
    return GetSpritePos(name, *m_nodes);
}

std::string LayoutFile::pictureFile(const std::string& name) const
{
    // Looks the node up without reporting its absence, so callers can ask for a picture that may
    // not be there. The path of a packed picture names a frame and not a file, hence the test of
    // the source.
    const NodeDescription picture = NodeDescription(FindJsonFromMap(name, *m_nodes))["FileData"];
    return builder::sourceOf(picture) == ImageSource::File ? builder::pathOf(picture) : std::string();
}
