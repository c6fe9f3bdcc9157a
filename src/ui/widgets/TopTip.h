#pragma once

#include "app/GameCodes.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The banner that drops in at the top of the screen with a short notice and then removes itself. It takes no touches.
/// Its nodes are in the login scene's layout.
class CTopTip : public engine::Node {
public:
    static CTopTip* create() { return engine::make<CTopTip>(); }

    bool init() override;

    /// Drops in, stays for `seconds` and goes.
    void Play(const std::string& text, float seconds);

private:
    engine::Node* m_banner = nullptr;
    engine::Label* m_label = nullptr;
};

/// Shows the localised text of a key in the banner.
void showTip(std::string_view key, float seconds = kTipSeconds);
