#pragma once

#include "ui/widgets/PopuLayer.h"

/// The free rewards that wait to be collected.
class CTexasGiftPopu : public CPopuLayer {
public:
    static CTexasGiftPopu* create();
    static void open();
};
