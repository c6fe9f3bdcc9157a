#include "engine/render/WindowBuffer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowBuffer, AnAgeThatCostsNothingComesFirstAndTheWholePictureLast)
{
    const struct {
        SurfaceFacts facts;
        WindowUpdate update;
    } cases[] = {
        {{.isPixelBuffer = true, .tellsBufferAge = true, .copiesSubBuffer = true, .canPreserve = true},
         WindowUpdate::Kept},
        {{.tellsBufferAge = true, .copiesSubBuffer = true, .canPreserve = true}, WindowUpdate::DriverAge},
        {{.copiesSubBuffer = true, .canPreserve = true}, WindowUpdate::SubBufferCopy},
        {{.canPreserve = true}, WindowUpdate::Preserve},
        {{}, WindowUpdate::Whole},
    };
    for (const auto& [facts, update] : cases) {
        EXPECT_EQ(chooseWindowUpdate(facts), update)
            << facts.isPixelBuffer << facts.tellsBufferAge << facts.copiesSubBuffer << facts.canPreserve;
    }
}

TEST(WindowBuffer, AnExtensionIsNamedOnlyByItsWholeWord)
{
    const std::string_view list = "GLX_ARB_multisample GLX_EXT_buffer_age_x GLX_MESA_copy_sub_buffer";
    EXPECT_TRUE(hasExtension(list, "GLX_MESA_copy_sub_buffer"));
    EXPECT_TRUE(hasExtension(list, "GLX_ARB_multisample"));
    EXPECT_FALSE(hasExtension(list, "GLX_EXT_buffer_age")) << "only the start of a longer name";
    EXPECT_FALSE(hasExtension(list, "MESA_copy_sub_buffer"));
    EXPECT_FALSE(hasExtension("", "GLX_ARB_multisample"));
}

} // namespace
} // namespace engine
