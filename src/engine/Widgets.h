#pragma once

// All the widgets, for a screen that uses many of them.

#include "engine/widgets/Button.h"
#include "engine/widgets/CheckButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/RadioGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
