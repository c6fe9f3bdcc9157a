#pragma once

#include "engine/scene/Sprite.h"

/// A sprite that shows a list of pictures in turn, for ever. A name stands for a frame or, failing that, a file.
class CSprteGif : public engine::Sprite {
public:
    /// Null when there is no such picture.
    static CSprteGif* create(const std::string& first) { return engine::make<CSprteGif>(first); }

    bool init(const std::string& first);

    void AddTexture(const std::string& name) { m_names.push_back(name); }
    /// How long each picture shows.
    void SetDur(float seconds) { m_secondsPerPicture = seconds; }

    void update(float seconds) override;

private:
    using Sprite::init;

    bool show(const std::string& name);

    std::vector<std::string> m_names;
    std::size_t m_shown = 0;
    float m_secondsPerPicture = 0;
    float m_elapsed = 0;
};

/// Draws a sprite, which may be null, in shades of grey, or in colour again.
void spriteAddGray(engine::Sprite* sprite);
void sprRemoveGray(engine::Sprite* sprite);

/// A new sprite of the source's whole texture, placed and scaled like the source.
engine::Sprite* CloneSprite(const engine::Sprite* source);
