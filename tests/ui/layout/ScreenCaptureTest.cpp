/*
 * Checks that a blurred, reduced picture of the screen arrives by callback once a frame has been
 * drawn.
 */
#include "ui/layout/ScreenCapture.h"

#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

using ScreenCapture = UiFixture;

TEST_F(ScreenCapture, GivesOneSmallBlurredUprightPictureAfterTheFrame)
{
    // White covers the upper half, from y 360 to 720.
    add(Sprite::create(solidFrame({1280, 360})), {640, 540});
    std::vector<Image> pictures;
    const auto keep = [&](bool succeeded, const Image* picture) { pictures.push_back(succeeded ? *picture : Image{}); };

    gaussianBlur(keep, 7);
    // A request made while another is pending is dropped, so one picture arrives, with scale 7.
    gaussianBlur(keep, 2);
    EXPECT_TRUE(pictures.empty());
    step(2);

    ASSERT_EQ(pictures.size(), 1u);
    // 1280 / 7 and 720 / 7 rounded down. Row 0 is the top, so row 10 is white, row 51 lies in the
    // blurred edge and row 90 is black.
    EXPECT_EQ(Size(pictures[0].width, pictures[0].height), Size(182, 102));
    EXPECT_EQ(pictures[0].pixelAt(90, 10).rgb(), kWhite);
    EXPECT_NEAR(pictures[0].pixelAt(90, 51).r, 110, 40);
    EXPECT_EQ(pictures[0].pixelAt(90, 90).rgb(), kBlack);

    // At 721 the height of 720 would shrink to no rows at all.
    for (const int scale : {0, 721})
        onCaptureScreen([](bool succeeded, const Image*) { EXPECT_FALSE(succeeded); }, scale);
}

} // namespace
