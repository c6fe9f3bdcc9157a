/*
 * Frames a web page for a payment and tells the opener when the player shuts it. init() builds the
 * frame and must come before ShowPanel(), which measures m_inner and puts the page inside it.
 */
#include "popups/shop/FuncWebPayPopu.h"

#include "engine/web/WebView.h"
#include "minigames/slot/SlotPress.h"
#include "popups/PopupNames.h"
#include "ui/Screen.h"

#include <utility>

using namespace engine;

bool CFuncWebPayPopu::init()
{
    setName(popupName::kWebPay);
    usePack("SubPack/subView");
    const LayoutFile layout("WebPayView.json");
    Node* const centre = layout.node("CenterNode", this);
    Node* const panel = layout.image("ViewBG", centre);
    closeOnTouchOutside(panel);
    m_inner = layout.image("ViewInter", panel);
    layout.label("ViewTitleText", centre);
    layout.button("CloseBtn", onSlotTap([this] { close(); }, press::kCloseCross), centre);
    return true;
}

void CFuncWebPayPopu::ShowPanel(const std::string& address)
{
    WebView* const page = WebView::create();
    page->setName("PayPage");
    page->setFailureText(LocalizedIt("str_web_pay_load_failed"));
    page->setAnchorPoint({0.5f, 0.5f});
    page->setPosition(m_inner->getContentSize().center());
    page->setContentSize(m_inner->getContentSize());
    page->load(address);
    m_inner->addChild(page);
}

void CFuncWebPayPopu::close()
{
    // The member is emptied before the callback runs, so a callback that leads back into close()
    // finds nothing to call a second time. Without a callback the popup just closes.
    if (const std::function<void()> onClosed = std::exchange(m_onClosedByPlayer, {}))
        onClosed();
    CPopuLayer::close();
}
