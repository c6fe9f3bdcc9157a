#pragma once

#include "ui/widgets/PopuLayer.h"

class icSVar;

/// Tells the player that a newer version of the app exists.
class CUpdateVersion : public CPopuLayer {
public:
    /// The table holds "IsForce", "UpdateMsg" and "DowningUrl".
    static CUpdateVersion* create(const icSVar& notice);
};
