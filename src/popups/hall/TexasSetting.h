#pragma once

#include "ui/widgets/PopuLayer.h"

/// The settings: switches for the music and the effects, the version with the way to a newer one, and the way to the
/// look of the table. A switch takes effect and is saved at once.
class CTexasSetting : public CPopuLayer {
public:
    static CTexasSetting* create() { return createPopup<CTexasSetting>(); }

    bool init() override;

private:
    void PersionalTailorCallBack();
    void UpdateVersionCallBack();
};
