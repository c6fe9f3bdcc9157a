#pragma once

#include "ui/widgets/PopuLayer.h"

/// The shop.
class CTexasShop : public CPopuLayer {
public:
    void UpdateMoney();
};
