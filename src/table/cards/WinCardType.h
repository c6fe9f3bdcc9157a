#pragma once

#include "engine/scene/Node.h"

struct GameWinerInfo_S;

/// The banner over the board that names the winning hand and lists the ranks of its five cards.
class CWinCardType : public engine::Node {
public:
    static CWinCardType* create() { return engine::make<CWinCardType>(); }

    bool init() override;

    /// A record without a hand type changes nothing.
    void ShowCardType(const GameWinerInfo_S& winner);
    void Hide() { setVisible(false); }
};
