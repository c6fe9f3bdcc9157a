#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>
#include <string>

/// The payment page of a purchase. It never learns how the payment went: the server credits the purchase, and the
/// protocol client then takes this popup away.
class CFuncWebPayPopu : public CPopuLayer {
public:
    static CFuncWebPayPopu* create() { return createPopup<CFuncWebPayPopu>(); }

    bool init() override;
    /// The address is the server's and may be anything: only a web address is loaded.
    void ShowPanel(const std::string& address);
    /// Called once, when the player closes the page; not when the protocol client takes it away.
    void setOnClosedByPlayer(std::function<void()> onClosed) { m_onClosedByPlayer = std::move(onClosed); }

    void close() override;

private:
    engine::Node* m_inner = nullptr;
    std::function<void()> m_onClosedByPlayer;
};
