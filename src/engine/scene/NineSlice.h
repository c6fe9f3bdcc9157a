#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its edges and its middle stretch to the content size. In a box too
/// small for them, the corners shrink.
class NineSlice : public Sprite {
public:
    static NineSlice* create() { return make<NineSlice>(); }
    /// These give null when the picture is missing, which is reported.
    static NineSlice* create(std::string_view file);
    static NineSlice* create(const SpriteFrame& frame);
    static NineSlice* createWithFrame(std::string_view frameName);

    std::string_view getKind() const override { return "nineslice"; }

    /// The stretching middle, in pixels from the frame's top-left corner. An empty one means the middle third.
    void setCapInsets(const Rect& middle) { m_middle = middle; }
    const Rect& getCapInsets() const { return m_middle; }
    /// With slicing off it stretches like a plain sprite.
    void setSliced(bool sliced) { m_sliced = sliced; }
    bool isSliced() const { return m_sliced; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    Rect m_middle;
    bool m_sliced = true;
};

} // namespace engine
