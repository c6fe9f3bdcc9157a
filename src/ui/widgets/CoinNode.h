#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "ui/layout/FrameTables.h"

#include <map>

/// A short number drawn as a row of pictures, one for each character, with its origin at the bottom left. Choose a set
/// of glyphs, then lay out text from wtoformatNumber_image() with the function that goes with that set. A character
/// without a glyph is skipped, and a scale of -1 stands for 1.
class CCoinNode : public engine::Node {
public:
    static CCoinNode* create() { return engine::make<CCoinNode>(); }

    /// Starts with the "CoinNumber/" glyphs. Each later set adds to the glyphs or replaces some.
    bool init() override;
    void setNumber(std::string_view text, float scale);

    /// The lobby's glyphs, cut from a frame table.
    void setPinMap(FrameTable frames);
    void setNumberPinMap(std::string_view text, float scale);

    /// The table's glyphs, whose sheet is loaded if need be.
    void LoadNumRoomTexas();
    void setNumberRoomTexas(std::string_view text, float scale);

    /// The "RoomNumber/" glyphs, whose frames the caller has loaded.
    void LoadNumUI_Room();
    void setNumberRoom(std::string_view text, float scale);

    /// The width of the row, and the unscaled height of its last glyph.
    engine::Size GetSize() const { return m_size; }

    /// Rises by `dy`, or by 100 for 0, and removes itself after 2.78 seconds.
    void PlayAnim(int dy);

    std::string getShownText() const override { return m_text; }

private:
    /// How much closer than their widths the glyphs stand, and a comma closer still.
    struct Trim {
        float glyph;
        float comma;
    };
    using FindFrame = std::function<engine::SpriteFrame(const std::string& name)>;
    using Symbols = std::initializer_list<std::pair<char, const char*>>;

    void addGlyphs(const std::string& prefix, Symbols symbols);
    void addSheetGlyphs();
    void layOut(std::string_view text, float scale, Trim trim, const FindFrame& findFrame);

    std::map<char, std::string> m_glyphs;
    FrameTable m_frameTable;
    std::string m_text;
    engine::Size m_size;
};
