/*
 * Checks a library that is opened by name at run time: its functions are called with the types of
 * their header, and lookups on other threads can be held back for a while. The hold belongs to the
 * whole process and not to one object. So each test that starts a hold also sees it end, by a
 * release, by a lookup on the holding thread or by time; a hold left over would delay the next
 * test.
 */
#include "engine/core/LateLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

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
    // For a null buffer zlib returns 1, the value that this checksum starts from.
    EXPECT_EQ(VELMORA_LATE(compression(), adler32)(1, nullptr, 0), 1u);
}

/// Opens the library on another thread, and tells whether it has by the time given.
bool opensOnAnotherThreadWithin(std::chrono::milliseconds time)
{
    LateLibrary library("libz.so.1");
    std::atomic<bool> found = false;
    std::thread other([&] { found = library.find("zlibVersion") != nullptr; });
    std::this_thread::sleep_for(time);
    const bool foundInTime = found;
    // The release comes after the flag was read, so a held thread still counts as late, yet can
    // finish; otherwise the join would have to wait until the hold ran out.
    LateLibrary::release();
    other.join();
    return foundInTime;
}

TEST(LateLibraryTest, OtherThreadsWaitWhileTheyAreHeldBackButNeverTheHolder)
{
    using namespace std::chrono_literals;
    EXPECT_TRUE(opensOnAnotherThreadWithin(200ms));

    LateLibrary::holdBack();
    EXPECT_FALSE(opensOnAnotherThreadWithin(200ms));

    // The holder, which draws the first picture, needs one first: it waits for no one, and lets the others go.
    LateLibrary::holdBack();
    EXPECT_NE(LateLibrary("libz.so.1").find("zlibVersion"), nullptr);
    EXPECT_TRUE(opensOnAnotherThreadWithin(200ms));
}

TEST(LateLibraryTest, ThreadsHeldBackForASecondGoOnForGood)
{
    using namespace std::chrono_literals;
    LateLibrary::holdBack();
    std::thread first([] { LateLibrary::awaitRelease(); });
    const auto start = std::chrono::steady_clock::now();
    first.join();
    // The hold lasts about a second. The bound is lower because the clock is first read after the
    // hold and the thread have started.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 900ms);
    EXPECT_TRUE(opensOnAnotherThreadWithin(200ms));
}

TEST(LateLibraryDeathTest, AMissingLibraryOrFunctionEndsTheProgramWithItsName)
{
    // Each statement runs in a child process, and the text is matched against what that process
    // writes to its error output.
    EXPECT_DEATH(LateLibrary("libvelmora-absent.so.0").find("anything"), "libvelmora-absent");
    EXPECT_DEATH(compression().find("velmoraAbsentFunction"), "velmoraAbsentFunction");
}

} // namespace
} // namespace engine
