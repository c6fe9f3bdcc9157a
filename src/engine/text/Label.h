#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"

#include <memory>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextStrip;

/// UTF-8 text in the system font, in the node's colour, anchored at its centre. Its content size is that of the text
/// unless it has dimensions. Text is never cut off: where it would not fit, it is drawn smaller.
class Label : public Node {
public:
    static Label* create(std::string_view text = {}, float fontSize = FontStyle{}.size);

    Label();
    ~Label() override;

    std::string_view getKind() const override { return "label"; }
    std::string getShownText() const override { return m_text; }

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);
    float getFontSize() const { return m_style.size; }
    void setFontSize(float size);
    bool isBold() const { return m_style.bold; }
    void setBold(bool bold);

    HAlign getHAlign() const { return m_hAlign; }
    VAlign getVAlign() const { return m_vAlign; }
    void setHAlign(HAlign align) { m_hAlign = align; }
    void setVAlign(VAlign align) { m_vAlign = align; }
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// Gives the label a box: lines wrap at its width, and the text shrinks until it fits the height. A side of 0 is
    /// free.
    void setDimensions(Size box);
    Size getDimensions() const { return m_box; }
    /// Shrinks the text, instead of wrapping it, when it would be wider than this. 0 lifts the limit.
    void setFitWidth(float width);

    std::size_t getLineCount() const { return m_lines.size(); }
    /// The font size in use, which is below `getFontSize` when the text had to shrink.
    float getShownFontSize() const { return m_shownStyle.size; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    struct Line {
        std::string text;
        std::unique_ptr<TextStrip> strip;
    };

    template <class Member, class Value>
    void change(Member& member, const Value& value);
    void layOut();
    /// Breaks the text into lines at the shown style, and gives their extent.
    Size breakLines();
    bool fits(Size extent) const;

    std::string m_text;
    FontStyle m_style;
    FontStyle m_shownStyle;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
    Size m_box;
    float m_fitWidth = 0;
    std::vector<Line> m_lines;
    float m_stripScale = 0;
};

} // namespace engine
