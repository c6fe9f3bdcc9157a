#pragma once

// Everything that a screen usually needs of the engine, apart from the widgets.

#include "engine/actions/Actions.h"
#include "engine/core/Background.h"
#include "engine/core/Events.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
