/*
 * Lays out and draws text from the glyph pictures of a bitmap font. create loads the font
 * description and its page before it makes the node, so a failure leaves no half-built label.
 * setText places the glyphs once, relative to the top-left corner, and draw merely shifts them
 * into the node's space and queues them.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/Utf8.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "support/Log.h"
#include "support/Missing.h"

#include <algorithm>

namespace engine {

BitmapLabel* BitmapLabel::create(std::string_view fontFile, std::string_view text)
{
    const auto description = files::read(fontFile);
    if (!description) {
        support::reportMissing("font", fontFile);
        return nullptr;
    }
    auto font = BitmapFont::parse(*description);
    if (!font) {
        support::log::warning("malformed bitmap font {}", fontFile);
        return nullptr;
    }
    Texture* const texture = TextureCache::instance().load(files::folderOf(fontFile) + font->pageFile);
    if (!texture)
        return nullptr;

    BitmapLabel* const label = make<BitmapLabel>();
    // The font and texture must be set before setText, which reads both.
    label->m_font = std::make_shared<const BitmapFont>(std::move(*font));
    label->m_texture = texture;
    label->setAnchorPoint(kAnchorCenter);
    label->setText(text);
    return label;
}

void BitmapLabel::setText(std::string_view text)
{
    m_text = text;
    m_glyphs.clear();
    // The pen starts at the top of the first line, and y grows upwards, so it turns negative from
    // the second line on.
    Vec2 pen;
    float width = 0;
    for (std::size_t offset = 0; offset < m_text.size();) {
        const std::size_t start = offset;
        const char32_t character = nextCodePoint(m_text, offset);
        if (character == '\n') {
            pen = {0, pen.y - m_font->lineHeight};
        } else if (const auto found = m_font->glyphs.find(character); found != m_font->glyphs.end()) {
            const auto& [rect, shift, advance] = found->second;
            // The font's offset counts downwards to the glyph's top, while the box starts at its
            // bottom. On the first line, an offset of 4 and a height of 20 put the box at y = -24.
            m_glyphs.push_back({{m_texture, rect}, {pen + Vec2{shift.x, -shift.y - rect.height}, rect.size()}});
            pen.x += advance;
            width = std::max(width, pen.x);
        } else {
            support::reportMissing("glyph", m_text.substr(start, offset - start) + " in " + m_font->pageFile);
        }
    }
    // The pen has gone down one line height for each newline, so two lines of 32 give 32 + 32 =
    // 64. A newline at the end counts as a further line.
    setContentSize({width, m_text.empty() ? 0 : m_font->lineHeight - pen.y});
}

void BitmapLabel::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    const Transform fromTopLeft = toWorld * Transform{.ty = getContentSize().height};
    for (const PlacedGlyph& glyph : m_glyphs)
        list.addFrame(glyph.frame, glyph.box, fromTopLeft, color);
}

} // namespace engine
