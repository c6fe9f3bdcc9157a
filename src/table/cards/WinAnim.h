#pragma once

#include "engine/scene/Node.h"

/// The light that circles a winner's head. After ten seconds it asks its owner to remove it.
class CWinAnim : public engine::Node {
public:
    static CWinAnim* create() { return engine::make<CWinAnim>(); }

    void setDelegate(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }
    void setContentSizeWin(engine::Size head) { m_effectSize = head + engine::Size{4, 4}; }
    void Play();

private:
    std::function<void()> m_onEnd;
    engine::Size m_effectSize;
};
