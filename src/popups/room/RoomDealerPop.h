#pragma once

#include "ui/widgets/PopuLayer.h"

/// The six props that can be thrown at the dealer. For a few seconds after a throw they lie under a cover.
class CRoomDealerPop : public CPopuLayer {
public:
    static CRoomDealerPop* create() { return createPopup<CRoomDealerPop>(); }
    bool init() override;
    void close() override;

private:
    void InitView();
    void ProItemCallBack(int propId);
};
