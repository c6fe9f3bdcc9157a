#pragma once

#include "ui/widgets/PopuLayer.h"

/// The shop.
class CTexasShop : public CPopuLayer {
public:
    static CTexasShop* create();
    /// Lays the shop over the current scene.
    static void open();

    void UpdateMoney();
};
