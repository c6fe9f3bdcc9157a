#pragma once

#include "ui/widgets/PopuLayer.h"

/// The richest players and the own rank, as the server last reported them. A player who sits at a table can be
/// followed there.
class CTexasRanking : public CPopuLayer {
public:
    static CTexasRanking* create() { return createPopup<CTexasRanking>(); }

    bool init() override;
};
