/*
 * Lays out system-font text in a box and draws it as one cached strip for each line. A setter that
 * changes the text, style or limits runs layOut, which breaks the lines and shrinks the font until
 * they fit. That drops the old strips, and draw rasterises new ones when the label is next
 * visible. Strips are also redone when the pixel scale changes, while alignment is applied afresh
 * at each draw.
 */
#include "engine/text/Label.h"

#include "engine/render/DrawList.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextStrip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSmallestFontSize = 6;

/// The share of the spare room that lies left of the text, or above it.
float leadingShare(HAlign align)
{
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5f : 1;
}
float leadingShare(VAlign align)
{
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5f : 1;
}

/// Upright, unscaled text is moved onto whole screen pixels, where it is sharp.
Transform snapped(Transform toWorld, Vec2 corner, float pixelScale)
{
    constexpr float kTolerance = 1e-3f;
    if (std::abs(toWorld.a - 1) + std::abs(toWorld.d - 1) + std::abs(toWorld.b) + std::abs(toWorld.c) > kTolerance)
        return toWorld;
    // At a pixel scale of 2, a corner at 10.3 lies on pixel 20.6. It is rounded to 21, which moves
    // the text by 0.4 / 2 = 0.2.
    const Vec2 pixel = toWorld.apply(corner) * pixelScale;
    toWorld.tx += (std::round(pixel.x) - pixel.x) / pixelScale;
    toWorld.ty += (std::round(pixel.y) - pixel.y) / pixelScale;
    return toWorld;
}

// draw takes half a pixel off each side of both the frame and its box, so the picture keeps its
// scale.
Rect inset(const Rect& rect, float margin)
{
    return {rect.x + margin, rect.y + margin, rect.width - 2 * margin, rect.height - 2 * margin};
}

} // namespace

Label* Label::create(std::string_view text, float fontSize)
{
    Label* const label = make<Label>();
    label->setFontSize(fontSize);
    label->setText(text);
    return label;
}

Label::Label()
{
    setAnchorPoint(kAnchorCenter);
}
Label::~Label() = default;

template <class Member, class Value>
void Label::change(Member& member, const Value& value)
{
    // An unchanged value keeps the layout and the strips, so setting the same text in each frame
    // costs no rasterising.
    if (member == value)
        return;
    member = value;
    layOut();
}

void Label::setText(std::string_view text)
{
    change(m_text, text);
}
void Label::setFontSize(float size)
{
    change(m_style.size, size);
}
void Label::setBold(bool bold)
{
    change(m_style.bold, bold);
}
void Label::setDimensions(Size box)
{
    change(m_box, box);
}
void Label::setFitWidth(float width)
{
    change(m_fitWidth, width);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    // No new layout is needed, as neither the line breaks nor the content size depend on the
    // alignment.
    m_hAlign = horizontal;
    m_vAlign = vertical;
}

void Label::layOut()
{
    m_shownStyle = m_style;
    Size extent = breakLines();
    // Goes down to the next whole size each time, as from 24.5 to 24 and then 23. The loop ends at
    // the smallest size even if the text still does not fit.
    while (!fits(extent) && m_shownStyle.size > kSmallestFontSize) {
        m_shownStyle.size = std::ceil(m_shownStyle.size) - 1;
        extent = breakLines();
    }
    setContentSize({m_box.width > 0 ? m_box.width : extent.width, m_box.height > 0 ? m_box.height : extent.height});
}

Size Label::breakLines()
{
    const auto fitsBox = [this](std::string_view line) {
        return m_box.width <= 0 || measureText(line, m_shownStyle) <= m_box.width;
    };
    float width = 0;
    m_lines.clear();
    for (std::string& text : breakIntoLines(m_text, fitsBox)) {
        width = std::max(width, measureText(text, m_shownStyle));
        // The strip is left empty for draw to fill, so the sizes tried while shrinking are
        // measured but not rasterised.
        m_lines.push_back({std::move(text), nullptr});
    }
    return {width, static_cast<float>(m_lines.size()) * lineHeight(m_shownStyle)};
}

bool Label::fits(Size extent) const
{
    // A single line is often given a box just as high as its font size; the blank space round it may stick out.
    const float inkHeight = m_lines.size() == 1 ? m_shownStyle.size : extent.height;
    // A limit of 0 is free. One line of size 24 has an extent of 30 but fits a box 26 high, since
    // 24 is compared.
    return (m_fitWidth <= 0 || extent.width <= m_fitWidth) && (m_box.height <= 0 || inkHeight <= m_box.height);
}

void Label::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    const Size size = Node::getContentSize();
    // Returns before the scale is noted, so a label hidden during a change of scale still redoes
    // its strips when it is next seen.
    if (color.a == 0 || toWorld.bounds({{}, size}).intersection(list.getClip().scissor).isEmpty())
        return;

    const float scale = list.getPixelScale();
    const bool isStale = std::exchange(m_stripScale, scale) != scale;
    const float step = lineHeight(m_shownStyle);
    const float spareHeight = size.height - static_cast<float>(m_lines.size()) * step;
    // y grows upwards. In a height of 60, one line of size 24 leaves 30 spare and has its baseline
    // 24 below its top: at 36 when aligned to the top, at 21 when centred. Text too high for its
    // box sticks out equally above and below.
    float baseline =
        size.height - spareHeight * (spareHeight < 0 ? 0.5f : leadingShare(m_vAlign)) - baselineDepth(m_shownStyle);
    for (Line& line : m_lines) {
        if (isStale || !line.strip)
            line.strip = std::make_unique<TextStrip>(rasteriseLine(line.text, m_shownStyle, scale));
        if (const SpriteFrame& frame = line.strip->getFrame()) {
            const Size extent = frame.rect.size() * (1 / scale);
            const float border = 1 / scale;
            // The strip's transparent border is left out of the alignment: left-aligned text has
            // its corner one border outside, so that the text itself begins at the edge.
            const Vec2 corner{(size.width + 2 * border - extent.width) * leadingShare(m_hAlign) - border,
                              baseline + static_cast<float>(line.strip->getBaseline()) / scale - extent.height};
            // A scaled label would otherwise blend in whatever lies next to the strip on its texture.
            list.addFrame({frame.texture, inset(frame.rect, 0.5f)}, inset({corner, extent}, border / 2),
                          snapped(toWorld, corner, scale), color);
        }
        baseline -= step;
    }
}

} // namespace engine
