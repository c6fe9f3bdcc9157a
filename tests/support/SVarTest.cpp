/*
 * Exercises a value that holds a number, a text or a table and becomes a table when indexed. The
 * cases cover telling keys apart, limits on numbers, copying and moving nested tables, and
 * appending with Push.
 */
#include "support/SVar.h"

#include <gtest/gtest.h>

TEST(SVar, IndexingMakesATableWhoseNumberAndTextKeysDiffer)
{
    icSVar value = 5;
    EXPECT_EQ(value.ToString(), "");
    value[1] = "number";
    value["1"] = 7;

    ASSERT_EQ(value.GetSize(), 2);
    EXPECT_EQ(value.ToNumber(), 0);
    EXPECT_EQ(value[1.0].ToString(), "number");
    EXPECT_EQ(value[std::string("1")].ToInt(), 7);
    EXPECT_TRUE(value.GetKey(1).IsString());
    EXPECT_FALSE(value.Find(2));
    EXPECT_TRUE(value.GetValue(2).Find("0"));
}

TEST(SVar, AssignmentsAndKeysAreBoundedButConstructionIsNot)
{
    icSVar value(1e12);
    EXPECT_EQ(value.ToInt64(), 1'000'000'000'000);
    EXPECT_EQ((value = 99'999'999'999L).ToInt64(), 99'999'999'999);
    EXPECT_EQ((value = -1e12).ToNumber(), 0);

    // A key this large is stored under 0, just as the assignment of -1e12 above yields 0.
    value[100'000'000'000L] = 1;
    EXPECT_FALSE(value.Find(100'000'000'000L));
    EXPECT_TRUE(value.Find(0));
}

TEST(SVar, CopiesAreDeepAndLeaveOutUnassignedEntries)
{
    icSVar original;
    icSVar& name = original["gift"]["name"] = "rose";
    // Indexing alone creates an entry without a value; the copy must drop all twenty.
    for (int key = 1; key <= 20; ++key)
        original["gift"][key];

    icSVar copy = original;
    name = "egg";
    EXPECT_EQ(original["gift"]["name"].ToString(), "egg");
    EXPECT_EQ(copy["gift"].GetSize(), 1);
    EXPECT_EQ(copy["gift"]["name"].ToString(), "rose");
}

TEST(SVar, MayBeAssignedItsOwnChild)
{
    icSVar value;
    value["a"]["b"]["c"] = "a text too long to be stored inside the string object";
    // The source lives inside the target, so it must outlast the clearing of the old table.
    value = value["a"];
    value = std::move(value["b"]);
    EXPECT_TRUE(value["c"].ToString().starts_with("a text"));
}

TEST(SVar, PushAppendsAfterTheLargestKeyAndLeavesWhatItRefusesToTheCaller)
{
    icSVar list;
    list["text"] = 0;
    EXPECT_TRUE(list.Push(new icSVar("first")));
    // The next key is the whole number above the largest: 7.5 gives 8.
    list[7.5] = 0;
    EXPECT_TRUE(list.Push(icSVar("second")));
    EXPECT_EQ(list[1].ToString(), "first");
    EXPECT_EQ(list[8].ToString(), "second");

    // These are locals, so a Push that refuses them must not take ownership.
    icSVar taken(8), free(9), empty;
    EXPECT_FALSE(list.Push(&taken, &free));
    EXPECT_FALSE(list.Push(&free, &empty));
    EXPECT_FALSE(list.Push(&empty, &free));
    EXPECT_EQ(list.GetSize(), 4);
}
