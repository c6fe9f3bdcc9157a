#pragma once

#include "ui/widgets/PopuLayer.h"

class icSVar;

/// The lucky wheel.
class CLuckTurn : public CPopuLayer {
public:
    static CLuckTurn* create();
    static void open();

    void updateUI(const icSVar& config);
    void updateLuckturnStatus(bool won, const icSVar& result);
};
