#pragma once

#include "ui/widgets/PopuLayer.h"

#include <string>

namespace engine {
class Label;
}

/// Asks before a purchase by SMS. It knows nothing of items or prices: the shop gives it its words and the order that
/// OK sends. Its buttons are frames of the shop's packs.
class CBuyTipPop : public CPopuLayer {
public:
    static CBuyTipPop* create() { return createPopup<CBuyTipPop>(); }

    bool init() override;

    void SetWebPayInfo(std::string body) { m_webPayInfo = std::move(body); }
    void SetWebPayTitle(const std::string& text);
    void SetWebPayContent(const std::string& text);

private:
    void SureCallBack();

    engine::Label* m_title = nullptr;
    engine::Label* m_content = nullptr;
    std::string m_webPayInfo;
};
