#pragma once

#include "app/ZelcoMain.h"
#include "ui/layout/LayoutFile.h"

/// The table's layout, which the controller holds.
inline LayoutFile roomLayout()
{
    return LayoutFile(CZelcoMain::instance()->GetRoomJsonValueMap());
}
