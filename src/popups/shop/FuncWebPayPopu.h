#pragma once

#include "ui/widgets/PopuLayer.h"

#include <string>

/// The payment page of a purchase.
class CFuncWebPayPopu : public CPopuLayer {
public:
    static CFuncWebPayPopu* create();
    /// The address is the server's and may be anything: only a web address is loaded.
    void ShowPanel(const std::string& address);
};
