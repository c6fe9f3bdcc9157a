#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen. It sits at (0, 0) and scales about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }

    Layer();

    std::string_view getKind() const override { return "layer"; }

    /// Adds a listener that calls the four functions below. While it swallows, it also keeps the mouse wheel from the
    /// nodes beneath.
    TouchListener* listenForTouches();

    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
};

/// A layer filled with its colour and opacity. It is transparent until it is given one.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Rgba color);

    ColorLayer();

    /// Sets the colour and the opacity and nothing else, so it may be called again at any time.
    bool initWithColor(Rgba color);

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;
};

/// The root of a tree that the director can show.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    std::string_view getKind() const override { return "scene"; }
};

} // namespace engine
