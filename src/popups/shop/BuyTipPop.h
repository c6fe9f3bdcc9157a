#pragma once

#include "support/platform/PayRecords.h"
#include "ui/widgets/PopuLayer.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

/// Asks before a purchase by SMS. It knows nothing of items or prices: the shop gives it its words, and the order that
/// OK sends with the payment that its answer starts. Its buttons are frames of the shop's packs.
class CBuyTipPop : public CPopuLayer {
public:
    static CBuyTipPop* create() { return createPopup<CBuyTipPop>(); }

    bool init() override;

    void SetWebPayInfo(std::string body, const buySmsRequireInfo_t& payment)
    {
        m_webPayInfo = std::move(body);
        m_payment = payment;
    }
    /// Called once the order has gone.
    void SetOrderedCallBack(std::function<void()> ordered) { m_ordered = std::move(ordered); }
    void SetWebPayTitle(const std::string& text);
    void SetWebPayContent(const std::string& text);

private:
    void SureCallBack();

    engine::Label* m_title = nullptr;
    engine::Label* m_content = nullptr;
    std::string m_webPayInfo;
    buySmsRequireInfo_t m_payment;
    std::function<void()> m_ordered;
};
