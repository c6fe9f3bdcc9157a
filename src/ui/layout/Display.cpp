/*
 * Fits the design size to the screen and derives the sizes, edges and ratios that other code reads
 * from g_display. Until InitDisplay() has run, the ratios and edges are 0.
 */
#include "ui/layout/Display.h"

#include "engine/scene/Director.h"

#include <algorithm>

displayInfo_t g_display;
engine::Size g_designResolution{1280, 720};

namespace {

displayInfo_t measure(engine::Size screen, engine::Size design)
{
    const int halfWidth = static_cast<int>(screen.width / 2);
    const int halfHeight = static_cast<int>(screen.height / 2);
    const float ratioX = screen.width / design.width;
    const float ratioY = screen.height / design.height;
    const float aspect = screen.width / screen.height;
    return {
        .visibleSize = screen,
        .winSize = screen,
        .pixelWidth = screen.width,
        .pixelHeight = screen.height,
        .halfWidth = halfWidth,
        .halfHeight = halfHeight,
        .screenRight = static_cast<int>(screen.width),
        .screenTop = static_cast<int>(screen.height),
        .centredLeft = -halfWidth,
        .centredRight = halfWidth,
        .centredTop = halfHeight,
        .centredBottom = -halfHeight,
        .ratioX = ratioX,
        .ratioY = ratioY,
        .ratioMax = std::max(ratioX, ratioY),
        .aspectBelow1_4 = aspect<1.4f, .aspect1_4To1_52 = aspect> 1.4f &&
                          aspect<1.52f, .aspect2_1To2_2 = aspect> 2.1f && aspect < 2.2f,
        .colorWhite = engine::kWhite,
        .colorBlack = engine::kBlack,
        .colorRed = {255, 0, 0},
        .colorGreen = {0, 255, 0},
        .colorBlue = {0, 0, 255},
    };
}

} // namespace

void InitDisplay(engine::Size design)
{
    engine::Director& director = engine::Director::instance();
    const engine::Size frame = director.getFrameSize();
    // The tighter side decides: 2340 / 1280 = 1.83 is not below 1080 / 720 = 1.5, so the height is
    // fitted.
    const bool narrow = frame.width / design.width < frame.height / design.height;
    director.setDesignSize(design, narrow ? engine::Fit::Width : engine::Fit::Height);

    g_designResolution = design;
    // The visible size depends on the fit, so it is read after setDesignSize().
    g_display = measure(director.getVisibleSize(), design);
}
