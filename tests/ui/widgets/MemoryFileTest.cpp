/*
 * Writes to, reads from and inserts into a file held in memory, checking returned counts, position
 * and limits.
 */
#include "ui/widgets/MemoryFile.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryFile, WritesAppendAndLeaveTheReadPositionAlone)
{
    const MemoryFile file(mdopen("notes", nullptr, 0));
    EXPECT_EQ(mwrite("abc", 1, 3, file.get()), 3u);

    char first = 0;
    EXPECT_EQ(mread(&first, 1, 1, file.get()), 1u);
    EXPECT_EQ(first, 'a');
    // The result is the new length of the file, 3 + 2 = 5, not the number of items written.
    EXPECT_EQ(mwrite("de", 2, 1, file.get()), 5u);
    EXPECT_EQ(mtell(file.get()), 1u);

    minsert(file.get(), "XY", 1);
    EXPECT_EQ(file->buffer, "aXYbcde");
}

TEST(MemoryFile, ReadsAtMostWhatRemains)
{
    const MemoryFile file(mdopen("notes", "abcde", 5));
    char bytes[8] = {};

    mseek(file.get(), 2);
    // In 32 bits, 2 + 0xFFFFFFFF wraps to 1 and would look like a position inside the five bytes.
    EXPECT_EQ(mdread(file.get(), bytes, 0xFFFF'FFFF), 3u) << "position plus count must not wrap";
    EXPECT_STREQ(bytes, "cde");

    mseek(file.get(), 1);
    // The product is 2^32, which becomes 0 in 32 bits.
    EXPECT_EQ(mread(bytes, 0x1'0000, 0x1'0000, file.get()), 4u) << "size times count must not wrap";

    mseek(file.get(), 99);
    EXPECT_EQ(mdread(file.get(), bytes, 1), 0u);
}

} // namespace
