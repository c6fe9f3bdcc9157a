#pragma once

// What nearly every scene and popup needs. docs/adding-a-screen.md shows how it is used.

#include "app/Localized.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "ui/layout/Display.h"
#include "ui/layout/LayoutFile.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/widgets/AmountFormat.h"
#include "ui/widgets/PopuLayer.h"
#include "ui/widgets/Popups.h"
#include "ui/widgets/Press.h"
#include "ui/widgets/TopTip.h"
