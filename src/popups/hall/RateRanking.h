#pragma once

#include "ui/widgets/PopuLayer.h"

/// A few lines of help and, while the server's switch is on, the request to rate the game in the app store. Only its
/// buttons close it.
class CRateRanking : public CPopuLayer {
public:
    static CRateRanking* create() { return createPopup<CRateRanking>(); }

    bool init() override;

private:
    void OnRateing();
};
