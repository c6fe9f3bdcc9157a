#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The size of the screen once the design size has been fitted to it. Everything is in design units, also the members
/// that are named after pixels: a screen of 2340 by 1080 is 1560 by 720 here.
struct displayInfo_t {
    engine::Size visibleSize;
    engine::Size winSize;
    float pixelWidth = 0;
    float pixelHeight = 0;
    int halfWidth = 0;
    int halfHeight = 0;

    /// The edges, seen from the bottom-left corner.
    int screenLeft = 0;
    int screenRight = 0;
    int screenTop = 0;
    int screenBottom = 0;

    /// The edges, seen from the centre.
    int centredLeft = 0;
    int centredRight = 0;
    int centredTop = 0;
    int centredBottom = 0;

    /// The screen's size over the design size. One of the two is 1 and the other at least 1.
    float ratioX = 0;
    float ratioY = 0;
    float ratioMax = 0;

    /// Width over height. All bounds are exclusive.
    bool aspectBelow1_4 = false;
    bool aspect1_4To1_52 = false;
    bool aspect2_1To2_2 = false;

    engine::Rgb colorWhite;
    engine::Rgb colorBlack;
    engine::Rgb colorRed;
    engine::Rgb colorGreen;
    engine::Rgb colorBlue;

    engine::Vec2 center() const { return {halfWidth, halfHeight}; }
};

/// Both are set at start-up and only read afterwards.
extern displayInfo_t g_display;
extern engine::Size g_designResolution;

/// Fits the design size to the screen so that all of it is visible, and fills g_display.
void InitDisplay(engine::Size design);
