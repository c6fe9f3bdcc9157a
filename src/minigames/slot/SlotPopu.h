#pragma once

#include "ui/widgets/PopuLayer.h"

class icSVar;

/// The slot machine.
class CSlotPopu : public CPopuLayer {
public:
    void playSlotSuccess(const icSVar& result);
};
