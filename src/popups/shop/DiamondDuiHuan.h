#pragma once

#include "ui/widgets/PopuLayer.h"

/// The exchange of diamonds for a payout.
class CDiamondDuiHuan : public CPopuLayer {
public:
    static CDiamondDuiHuan* create();
    static void open();

    void UpdateDiamondCount();
    /// A result of 0 means that the payout account is bound.
    void UpdateBindAli(int result);
};
