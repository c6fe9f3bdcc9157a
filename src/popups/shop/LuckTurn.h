#pragma once

#include "ui/widgets/PopuLayer.h"

class icSVar;

/// The lucky wheel.
class CLuckTurn : public CPopuLayer {
public:
    void updateLuckturnStatus(bool won, const icSVar& result);
};
