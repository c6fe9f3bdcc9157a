#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <memory>

namespace engine {

struct BitmapFont;

/// Left-aligned text drawn with the glyph pictures of a ".fnt" font, anchored at its centre. A character that the font
/// lacks is left out and reported.
class BitmapLabel : public Node {
public:
    /// Null when the font or its picture is missing or malformed.
    static BitmapLabel* create(std::string_view fontFile, std::string_view text = {});

    std::string_view getKind() const override { return "label"; }
    std::string getShownText() const override { return m_text; }

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    struct PlacedGlyph {
        SpriteFrame frame;
        /// From the label's top-left corner, so y is negative.
        Rect box;
    };

    std::shared_ptr<const BitmapFont> m_font;
    Ref<Texture> m_texture;
    std::string m_text;
    std::vector<PlacedGlyph> m_glyphs;
};

} // namespace engine
