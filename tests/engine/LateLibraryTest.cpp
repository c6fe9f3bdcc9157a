#include "engine/core/LateLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace engine {
namespace {

LateLibrary& compression()
{
    static LateLibrary library("libz.so.1");
    return library;
}

TEST(LateLibraryTest, CallsAFunctionWithTheTypeThatItsHeaderGives)
{
    compression().openAhead();
    EXPECT_EQ(std::string(VELMORA_LATE(compression(), zlibVersion)()), ZLIB_VERSION);
    EXPECT_EQ(VELMORA_LATE(compression(), adler32)(1, nullptr, 0), 1u);
}

TEST(LateLibraryDeathTest, AMissingLibraryOrFunctionEndsTheProgramWithItsName)
{
    EXPECT_DEATH(LateLibrary("libvelmora-absent.so.0").find("anything"), "libvelmora-absent");
    EXPECT_DEATH(compression().find("velmoraAbsentFunction"), "velmoraAbsentFunction");
}

} // namespace
} // namespace engine
