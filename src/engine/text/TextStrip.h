#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/text/Glyphs.h"

#include <memory>

namespace engine {

class TextPage;

/// A drawn line of text, holding its place on one of a few shared textures for as long as it lives. Sharing them lets
/// labels join the batches of the sprites around them.
class TextStrip {
public:
    explicit TextStrip(LinePicture picture);
    ~TextStrip();
    TextStrip(const TextStrip&) = delete;
    TextStrip& operator=(const TextStrip&) = delete;

    /// With the picture's border. Empty for a blank line.
    const SpriteFrame& getFrame() const { return m_frame; }
    int getBaseline() const { return m_baseline; }

    /// Lets go of the shared textures; each lives on until its last strip dies. Part of the shutdown.
    static void releasePages();

private:
    std::shared_ptr<TextPage> m_page;
    SpriteFrame m_frame;
    int m_baseline;
};

} // namespace engine
