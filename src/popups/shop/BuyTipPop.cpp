#include "popups/shop/BuyTipPop.h"

#include "app/ZelcoMain.h"
#include "popups/shop/ShopLayout.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"

using namespace engine;

bool CBuyTipPop::init()
{
    usePack("SubPack/subView");
    const LayoutFile layout(shop::kLayout);
    Node* const centre = layout.node("BuyCenterNode", this);
    closeOnTouchOutside(layout.image("BuyTigBG", centre));
    layout.image("BuyDividingLine", centre);
    m_title = layout.label("BuyTitleText", centre);
    m_content = layout.label("BuyContentText", centre);
    layout.button("BuyPopCloseBtn", onTap([this] { close(); }, press::kCloseCross), centre);
    layout.button("BuyCancleBtn", "str_alert_dialog_cancle",
                  onTap([this] { DismissItCallBack(this); }, press::kBigButton), centre);
    layout.button("BuySureBtn", "str_alert_dialog_ok", onTap([this] { SureCallBack(); }, press::kBigButton), centre);
    return true;
}

void CBuyTipPop::SetWebPayTitle(const std::string& text)
{
    m_title->setText(text);
}

void CBuyTipPop::SetWebPayContent(const std::string& text)
{
    m_content->setText(text);
}

void CBuyTipPop::SureCallBack()
{
    // The payment is the session's only once its order has gone: one that is out keeps its own.
    if (!m_webPayInfo.empty() && CNetSystem::instance()->RequireWebPayURL(m_webPayInfo)) {
        CZelcoMain::instance()->m_smsPayment = m_payment;
        if (m_ordered)
            m_ordered();
    }
    close();
}
