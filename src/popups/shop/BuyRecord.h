#pragma once

#include "ui/widgets/PopuLayer.h"

/// The player's past purchases, as the controller holds them when the popup opens. Its pictures are frames of the
/// shop's packs.
class CBuyRecord : public CPopuLayer {
public:
    static CBuyRecord* create() { return createPopup<CBuyRecord>(); }
    static void open();

    bool init() override;
};
