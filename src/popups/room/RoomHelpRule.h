#pragma once

#include "ui/widgets/PopuLayer.h"

/// The ranking of the ten hands, which slides in from the left with a bar on the local player's own. Closing only
/// hides it.
class CRoomHelpRule : public CPopuLayer {
public:
    static CRoomHelpRule* create() { return createPopup<CRoomHelpRule>(); }

    bool init() override;
    /// Slides out, and then hides.
    void close() override;

    void ShowHelp();
    void HideHelp();
    /// Hides the bar for a hand type that has no row.
    void ShowHighLightType(int handType);
    void HideLightType();

private:
    engine::Node* m_highlight = nullptr;
};
