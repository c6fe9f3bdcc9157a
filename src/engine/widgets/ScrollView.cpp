/*
 * Shows a window on an inner node by moving that node according to two `ScrollAxis` objects, one
 * for each direction. Touches arrive through `beginDrag`, `continueDrag` and `endDrag`, called by
 * the widget that holds the touch; the wheel arrives through the listener. `update` measures the
 * finger's speed, steps both axes and reports rest. Offsets grow to the right and downwards while
 * node coordinates grow upwards, so vertical values are flipped on the way.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
/// The speed of a fling is the finger's average over about this long.
constexpr float kVelocitySeconds = 0.05f;
constexpr float kWheelStep = 90;
constexpr float kWheelSeconds = 0.18f;

constexpr float kBarThickness = 4;
constexpr float kBarMargin = 3;
constexpr float kShortestBar = 24;
constexpr float kBarLingerSeconds = 0.8f;
constexpr float kBarFadeSeconds = 0.3f;
constexpr Rgb kBarColor{150, 155, 175};

struct BarSpan {
    float start;
    float length;
};

BarSpan barSpan(const ScrollAxis& axis, float viewLength)
{
    // The bar is to the view as the view is to the content. A view of 400 with a range of 600 gets
    // a bar of 160, which starts at 120 when the offset is 300. The range must be above zero,
    // because the next line divides by it.
    const float length = std::max(viewLength * viewLength / (viewLength + axis.range()), kShortestBar);
    return {std::clamp(axis.offset() / axis.range(), 0.0f, 1.0f) * (viewLength - length), length};
}

void fillBox(DrawList& list, const Transform& toWorld, const Rect& box, Rgba color)
{
    const auto corner = [&](float x, float y) { return Corner{toWorld.apply({x, y}), {}, color}; };
    list.addQuad({}, {corner(box.x, box.y), corner(box.right(), box.y), corner(box.right(), box.top()),
                      corner(box.x, box.top())});
}

/// The offset nearest to `offset` at which the stretch from `start` to `end` shows; its start if it is too long.
float offsetShowing(float offset, float viewLength, float start, float end)
{
    // With a view of 100 and an offset of 0, a stretch from 250 to 300 gives 200. One from 250 to
    // 400 would give 300, which hides its start, so the start limits it to 250.
    return std::min(std::max(offset, end - viewLength), start);
}

} // namespace

ScrollView::ScrollView() : m_inner(Node::create())
{
    setAnchorPoint({});
    addPart(m_inner);
    setChildHolder(m_inner);
    getListener().onWheel = [this](Vec2 location, Vec2 notches) {
        if (!isReachableAt(location))
            return false;
        // Most mice have only the upright wheel, so it serves a level list too.
        const float across = m_direction == ScrollDirection::Horizontal ? notches.x - notches.y : notches.x;
        if (!m_held)
            onWheel(allowed({across, -notches.y}));
        // The wheel is swallowed even while a finger holds the content, though it moves nothing
        // then.
        return true;
    };
}

void ScrollView::setDirection(ScrollDirection direction)
{
    m_direction = direction;
    layOut();
}

void ScrollView::setBounces(bool bounces)
{
    m_across.setBounces(bounces);
    m_down.setBounces(bounces);
}

void ScrollView::setBackground(std::string_view picture, ImageSource source)
{
    // `showFrame` leaves the view's size alone, which `setMainFrame` might change.
    showFrame(findPicture(picture, source));
}

void ScrollView::setInnerSize(Size size)
{
    resizeInnerArea(size);
    // The new ranges must be in place first, because a glide clamps its target to them.
    scrollTo({});
}

void ScrollView::scrollTo(Vec2 offset, float seconds)
{
    m_across.glideTo(offset.x, seconds);
    m_down.glideTo(offset.y, seconds);
    // Only this function sets the flag, so `onCameToRest` follows a `scrollTo`, not a plain coast
    // or wheel turn. Even after a jump it is called from `update`, not from here.
    m_awaitsRest = true;
    placeInnerArea();
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds)
{
    scrollTo({m_across.range() * percent / 100, m_down.offset()}, seconds);
}

void ScrollView::reveal(const Node* node)
{
    const Rect box = m_inner->getWorldTransform().inverse().bounds(node->getWorldBounds());
    const Size view = getContentSize();
    // The distance down from the top of the inner area: a box whose top is at 900 in an area 1000
    // high lies at 100.
    const float top = getInnerSize().height - box.top();
    scrollTo({offsetShowing(m_across.offset(), view.width, box.x, box.right()),
              offsetShowing(m_down.offset(), view.height, top, top + box.height)});
}

void ScrollView::onEnter()
{
    PictureWidget::onEnter();
    // Glides, coasts and the fading of the bars advance only in `update`.
    scheduleUpdate();
}

void ScrollView::update(float seconds)
{
    if (m_held && seconds > 0) {
        const Vec2 velocity = std::exchange(m_draggedThisFrame, {}) / seconds;
        // A running average weighted by the frame's length; a frame of a sixtieth of a second
        // counts for about 28 percent. Frames without movement count as zero speed, so a finger
        // that pauses before lifting throws the content less or not at all.
        m_dragVelocity += (velocity - m_dragVelocity) * (1 - std::exp(-seconds / kVelocitySeconds));
    }
    const Vec2 before = getOffset();
    m_across.step(seconds);
    m_down.step(seconds);
    placeInnerArea();
    m_scrollBarSeconds = m_dragging || getOffset() != before ? kBarLingerSeconds : m_scrollBarSeconds - seconds;
    if (!m_held && !isScrolling() && std::exchange(m_awaitsRest, false))
        onCameToRest();
}

void ScrollView::onDragEnded(Vec2 velocity)
{
    m_across.release(velocity.x);
    m_down.release(velocity.y);
}

void ScrollView::onWheel(Vec2 notches)
{
    m_across.glideBy(notches.x * kWheelStep, kWheelSeconds);
    m_down.glideBy(notches.y * kWheelStep, kWheelSeconds);
}

void ScrollView::resizeInnerArea(Size size)
{
    const Size view = getContentSize();
    // Kept as asked for, not as enlarged below. Content of 100 in a view of 300 gets an area of
    // 300, yet still scrolls by 50 if the view shrinks to 50.
    m_wantedInnerSize = size;
    m_inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    m_across.setRange(size.width - view.width);
    m_down.setRange(size.height - view.height);
    placeInnerArea();
}

void ScrollView::layOut()
{
    resizeInnerArea(m_wantedInnerSize);
}

void ScrollView::drawTree(DrawList& list, const Transform& toWorld, Rgba color)
{
    list.pushScissor(toWorld.bounds({{}, getContentSize()}));
    PictureWidget::drawTree(list, toWorld, color);
    // Drawn after the content so that the bars lie on top, and before the scissor is popped.
    if (m_scrollBarEnabled && m_scrollBarSeconds > 0)
        drawScrollBars(list, toWorld, color);
    list.popScissor();
}

void ScrollView::beginDrag()
{
    m_held = true;
    m_dragging = false;
    m_draggedThisFrame = m_dragVelocity = {};
    // A touch catches content that is still moving. If that leaves it beyond an end, `endDrag`
    // lets it spring back.
    m_across.stop();
    m_down.stop();
}

bool ScrollView::continueDrag(const Touch& touch)
{
    // Until the drag begins, movement is measured from the start of the touch, so slow small moves
    // add up to the threshold. That first distance is then applied whole, and later ones are
    // counted from the previous location.
    const Vec2 moved = toLocal(touch.location) - toLocal(m_dragging ? touch.previous : touch.start);
    // Only movement along the allowed direction counts: a finger that goes 20 sideways and 5 up in
    // a vertical view stays below the threshold.
    const Vec2 distance = allowed({-moved.x, moved.y});
    if (!m_held || (!m_dragging && distance.length() < kDragThreshold))
        return false;
    m_dragging = true;
    m_draggedThisFrame += distance;
    m_across.dragBy(distance.x);
    m_down.dragBy(distance.y);
    placeInnerArea();
    return true;
}

void ScrollView::endDrag()
{
    m_held = m_dragging = false;
    // Also reached after a plain tap, with a velocity of zero.
    onDragEnded(m_dragVelocity);
}

Vec2 ScrollView::allowed(Vec2 movement) const
{
    return {m_direction == ScrollDirection::Vertical ? 0 : movement.x,
            m_direction == ScrollDirection::Horizontal ? 0 : movement.y};
}

void ScrollView::placeInnerArea()
{
    // With a view of 300 and an area of 1000 the range is 700. Offset 0 puts the area at -700, so
    // the top edges meet; offset 700 puts it at 0, so the bottom edges meet.
    m_inner->setPosition(-m_across.offset(), m_down.offset() - m_down.range());
}

void ScrollView::drawScrollBars(DrawList& list, const Transform& toWorld, Rgba color) const
{
    const Size view = getContentSize();
    const float fade = std::min(m_scrollBarSeconds / kBarFadeSeconds, 1.0f);
    const Rgba paint = withAlpha(kBarColor, static_cast<std::uint8_t>(color.a * fade));
    // Leaves out the bar of a direction that cannot be scrolled, even if the content is larger
    // that way.
    const Vec2 range = allowed({m_across.range(), m_down.range()});
    if (range.x > 0) {
        const BarSpan bar = barSpan(m_across, view.width);
        fillBox(list, toWorld, {bar.start, kBarMargin, bar.length, kBarThickness}, paint);
    }
    if (range.y > 0) {
        const BarSpan bar = barSpan(m_down, view.height);
        // The span is measured from the top, but the box needs its lower edge: a start of 0 and a
        // length of 160 in a view of 400 give 240.
        const Vec2 corner{view.width - kBarMargin - kBarThickness, view.height - bar.start - bar.length};
        fillBox(list, toWorld, {corner, {kBarThickness, bar.length}}, paint);
    }
}

} // namespace engine
