#pragma once

#include "desktop/DesktopJavaSide.h"

#include <string>

/// Stands in for the providers of SMS and prepaid-card payments. It collects nothing, and tells the server at that web
/// address that the order is paid.
DesktopJavaSide::PaymentProvider sandboxPayments(const std::string& webServer);
