#pragma once

#include "engine/scene/Node.h"

/// The floating number of chips just won or lost: a sign and digits made of pictures. It is invisible until
/// `PlayAnim`, and its origin is its bottom-left corner.
class CAddMoney : public engine::Node {
public:
    /// The frames of the pack "SubPack/AwardNum", which stays loaded.
    static constexpr const char* kAwardDigits = "#AwardNum/";

    static CAddMoney* create() { return engine::make<CAddMoney>(); }

    /// The pictures are named prefix + "winadd.png" and "win0.png" to "win9.png", or "losemin.png" and "lose0.png" to
    /// "lose9.png" for a loss. A prefix that starts with "#" names frames, any other files.
    void setNumber(int amount, const std::string& prefix = kAwardDigits);
    engine::Size GetSize() const { return m_size; }

    /// Rises for two seconds, fading in and out, then removes itself.
    void PlayAnim();

    /// Both reach every picture. Each picture scales in its place, and the size stays.
    void setOpacity(std::uint8_t opacity) override;
    void setScale(float scale) override;
    using Node::setScale;

private:
    engine::Size m_size;
};

/// Lets a gain number rise from the middle of the screen, as a child of `parent`.
CAddMoney* showGain(int amount, engine::Node* parent, int zOrder);

/// Lets coins rain from the top of the screen, over every popup.
void showCoinShower();
