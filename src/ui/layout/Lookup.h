#pragma once

#include "app/ScreenLayouts.h"
#include "ui/layout/WidgetBuilders.h"

/// The machinery behind the named lookups. Each lookup is a constant that pairs a source of layout nodes with a builder
/// and is called like a function: with what finds the node, and then the builder's own arguments.
namespace lookup {

template <class Widget, class... Parameters>
using Builder = Widget* (*)(const Json::Value&, Parameters...);

/// One of the controller's layouts.
using Screen = const JsonValueMap& (ScreenLayouts::*)() const;

const JsonValueMap& layoutOf(Screen screen);

/// Builds the node of that name. One that is absent is reported as missing and gives null.
template <class Widget, class... Parameters, class... Arguments>
Widget* build(Builder<Widget, Parameters...> builder, const JsonValueMap& map, const std::string& name,
              Arguments&&... arguments)
{
    const Json::Value& description = requireLayoutNode(name, map);
    return description.isNull() ? nullptr : builder(description, std::forward<Arguments>(arguments)...);
}

/// Called as (file, name, ...), for a file that the caller has loaded.
template <class Widget, class... Parameters>
class InFile {
public:
    constexpr InFile(Builder<Widget, Parameters...> builder) : m_builder(builder) {}

    Widget* operator()(const std::string& file, const std::string& name, Parameters... arguments) const
    {
        return build(m_builder, GetJsonContent(file), name, std::move(arguments)...);
    }

private:
    Builder<Widget, Parameters...> m_builder;
};

/// Called as (name, ...).
template <class Widget, class... Parameters>
class OnScreen {
public:
    constexpr OnScreen(Screen screen, Builder<Widget, Parameters...> builder) : m_screen(screen), m_builder(builder) {}

    Widget* operator()(const std::string& name, Parameters... arguments) const
    {
        return build(m_builder, layoutOf(m_screen), name, std::move(arguments)...);
    }

private:
    Screen m_screen;
    Builder<Widget, Parameters...> m_builder;
};

/// The name with the index behind it; the index -1 adds nothing.
std::string indexedName(const std::string& name, int index);

/// Called as (index, name, ...), for the table's layout.
template <class Widget, class... Parameters>
class AtTable {
public:
    constexpr AtTable(Builder<Widget, Parameters...> builder) : m_builder(builder) {}

    Widget* operator()(int index, const std::string& name, Parameters... arguments) const
    {
        return build(m_builder, layoutOf(&ScreenLayouts::GetRoomJsonValueMap), indexedName(name, index),
                     std::move(arguments)...);
    }

private:
    Builder<Widget, Parameters...> m_builder;
};

/// Edit boxes without a visible background: the first for lookups by file, the second for those of a screen.
engine::EditBox* plainEditBox(const Json::Value& description, engine::Node* parent);
engine::EditBox* accountEditBox(const Json::Value& description, engine::Node* parent);

} // namespace lookup
