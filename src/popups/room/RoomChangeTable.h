#pragma once

#include "ui/widgets/PopuLayer.h"

/// Covers a new table with a blurred room and a spinner, and takes every touch, until the table removes it or ten
/// seconds have passed.
class CRoomChangeTable : public CPopuLayer {
public:
    static CRoomChangeTable* create() { return createPopup<CRoomChangeTable>(); }

    bool init() override;
};
