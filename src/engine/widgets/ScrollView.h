#pragma once

#include "engine/widgets/PictureWidget.h"
#include "engine/widgets/ScrollAxis.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A window on a larger area, anchored at its bottom-left corner and moved by dragging or by the mouse wheel. Children
/// go into that inner area, whose origin is its own bottom-left corner; the view starts at its top left.
class ScrollView : public PictureWidget {
public:
    static ScrollView* create() { return make<ScrollView>(); }

    ScrollView();

    std::string_view getKind() const override { return "scroll"; }

    /// Vertical at first.
    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }
    /// Whether the content gives way at its ends and springs back. Off at first.
    void setBounces(bool bounces);
    /// Whether a thin bar shows the place while the content moves. On at first.
    void setScrollBarEnabled(bool enabled) { m_scrollBarEnabled = enabled; }
    /// Fills the view behind the content.
    void setBackground(std::string_view picture, ImageSource source = ImageSource::File);

    /// Also goes back to the start. The inner area is never smaller than the view.
    void setInnerSize(Size size);
    Size getInnerSize() const { return m_inner->getContentSize(); }

    /// How far the view has moved to the right and down from the start.
    Vec2 getOffset() const { return {m_across.offset(), m_down.offset()}; }
    bool isScrolling() const { return m_dragging || m_across.isMoving() || m_down.isMoving(); }
    /// No seconds means at once.
    void scrollTo(Vec2 offset, float seconds = 0);
    void scrollToTop(float seconds = 0) { scrollTo({m_across.offset(), 0}, seconds); }
    void scrollToPercentHorizontal(float percent, float seconds = 0);
    /// Jumps by the least distance that brings a node of the content into view.
    void reveal(const Node* node);

    void onEnter() override;
    void update(float seconds) override;

protected:
    /// The finger was lifted, at this speed of the offset. The inherited function lets the content coast.
    virtual void onDragEnded(Vec2 velocity);
    /// Positive is to the right or downwards.
    virtual void onWheel(Vec2 notches);
    /// The content has stopped moving and no finger holds it.
    virtual void onCameToRest() {}

    /// Like `setInnerSize`, but stays in place.
    void resizeInnerArea(Size size);
    void layOut() override;
    ScrollView* getDraggedView() override { return this; }
    void drawTree(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    // The widget that holds a touch, be it the view or one of its content, drives the drag.
    friend class Widget;
    void beginDrag();
    /// Whether the touch has become a scroll.
    bool continueDrag(const Touch& touch);
    void endDrag();

    /// The part of a movement, to the right and down, that the direction allows.
    Vec2 allowed(Vec2 movement) const;
    void placeInnerArea();
    void drawScrollBars(DrawList& list, const Transform& toWorld, Rgba color) const;

    Node* m_inner;
    Size m_wantedInnerSize;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    ScrollAxis m_across;
    ScrollAxis m_down;
    bool m_held = false;
    bool m_dragging = false;
    bool m_awaitsRest = false;
    Vec2 m_draggedThisFrame;
    Vec2 m_dragVelocity;
    bool m_scrollBarEnabled = true;
    float m_scrollBarSeconds = 0;
};

} // namespace engine
