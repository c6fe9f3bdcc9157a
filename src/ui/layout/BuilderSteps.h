#pragma once

#include "engine/widgets/PictureWidget.h"
#include "ui/layout/NodeDescription.h"
#include "ui/layout/NodeProperties.h"

/// The steps that the widget builders share.
namespace builder {

inline std::string pathOf(NodeDescription image)
{
    return image["Path"].text();
}

inline engine::ImageSource sourceOf(NodeDescription image)
{
    return image["Type"].text() == "PlistSubImage" ? engine::ImageSource::Frame : engine::ImageSource::File;
}

template <class Widget>
void applyFlips(NodeDescription keys, Widget* widget)
{
    widget->setFlippedX(keys["FlipX"].flag());
    widget->setFlippedY(keys["FlipY"].flag());
}

/// Gives a picture widget its size, flips and, if the node asks for it, nine-slice stretching.
inline void applyShape(NodeDescription keys, engine::PictureWidget* widget)
{
    widget->setContentSize(keys["Size"].size());
    applyFlips(keys, widget);
    if (keys["Scale9Enable"].flag()) {
        widget->setSliced(true);
        widget->setCapInsets({keys["Scale9OriginX"].number(), keys["Scale9OriginY"].number(),
                              keys["Scale9Width"].number(), keys["Scale9Height"].number()});
    }
}

/// Names, places and attaches a widget, which may be null.
template <class Widget>
Widget* finish(NodeDescription keys, Widget* widget, engine::Node* parent)
{
    if (widget) {
        widget->setName(keys["Name"].text());
        SetZelcoAutoLayout(keys.json(), widget);
        if (parent)
            parent->addChild(widget);
    }
    return widget;
}

} // namespace builder
