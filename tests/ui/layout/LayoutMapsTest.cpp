/*
 * Checks how layout files become maps from node name to node. LoadJsonMapFile() fills a registry
 * shared by the whole process, which GetJsonContent() and the Find functions read, while
 * LoadJsonFileToMap() fills a map that the caller owns. Tests of the registry therefore use a file
 * name of their own.
 */
#include "ui/layout/LayoutMaps.h"

#include "support/PakItem.h"
#include "tests/ui/UiFixture.h"

#include <thread>

namespace {

using LayoutMaps = UiFixture;

TEST_F(LayoutMaps, TheFirstNodeOfANameInDepthFirstOrderWins)
{
    // Depth first, the nodes come as A 1, A 2, nameless 3, B 4, B 5. The first of each name stays,
    // which leaves three entries, with node 3 under the empty name.
    writeLayout("Nested.json", layoutText(R"(
        {"Name": "A", "Id": 1, "Children": [{"Name": "A", "Id": 2}, {"Id": 3, "Children": [{"Name": "B", "Id": 4}]}]},
        {"Name": "B", "Id": 5})"));
    LoadJsonMapFile("Nested.json");
    const JsonValueMap& map = GetJsonContent("Nested.json");

    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(FindJsonFromMap("A", map)["Id"], 1);
    EXPECT_EQ(FindJsonFromMap("", map)["Id"], 3);
    EXPECT_EQ(FindJsonFromMap("B", map)["Id"], 4);
    EXPECT_TRUE(FindJsonFromMap("b", map).isNull());
    // A path with folders leads to the same node as the bare file name.
    EXPECT_EQ(FindConfigFromJsonPos("res_texas/Assert/ZConfig/SD1B1D7/Nested.json", "B")["Id"], 4);
}

TEST_F(LayoutMaps, AFileIsTriedOnlyOnce)
{
    // The file does not exist yet, but this failed try counts, so the second load does not pick up
    // the file written in between.
    LoadJsonMapFile("Late.json");
    writeLayout("Late.json", layoutText(R"({"Name": "A"})"));
    LoadJsonMapFile("Late.json");
    EXPECT_TRUE(GetJsonContent("Late.json").empty());

    writeLayout("Asked.json", layoutText(R"({"Name": "A"})"));
    EXPECT_TRUE(GetJsonContent("Asked.json").empty());
    LoadJsonMapFile("Asked.json");
    EXPECT_EQ(GetJsonContent("Asked.json").size(), 1u) << "asking must not count as a try";
}

TEST_F(LayoutMaps, PackedFilesReadLikePlainOnes)
{
    for (const PakMethod method : {PakMethod::Stored, PakMethod::Huffman, PakMethod::Gzip}) {
        writeFile("packed.json", packResource(layoutText(R"({"Name": "A"})"), method, 8));
        JsonValueMap map;
        // The map is new in each round, so one file name can serve all three methods.
        LoadJsonFileToMap("packed.json", map);
        EXPECT_TRUE(map.contains("A"));
    }
}

TEST_F(LayoutMaps, DamagedFilesGiveNothing)
{
    // In turn: no text, text cut short, an array as root, a number where an object belongs,
    // children that are no objects, and nesting far beyond JsonCpp's default limit of 1000.
    for (const std::string& content :
         {std::string(), std::string("{\"Content\":"), std::string("[1]"), std::string(R"({"Content": 7})"),
          layoutText("1, null"), std::string(5000, '[')}) {
        writeFile("damaged.json", content);
        JsonValueMap map;
        LoadJsonFileToMap("damaged.json", map);
        EXPECT_TRUE(map.empty()) << content.substr(0, 40);
    }
}

TEST_F(LayoutMaps, TwoThreadsMayLoadAtOnceAndNeverSeeHalfAMap)
{
    constexpr int kFiles = 40;
    const auto name = [](int i) { return "Shared" + std::to_string(i) + ".json"; };
    for (int i = 0; i < kFiles; ++i)
        writeLayout(name(i), layoutText(R"({"Name": "A"}, {"Name": "B"})"));

    const auto loadAll = [&] {
        for (int i = 0; i < kFiles; ++i) {
            LoadJsonMapFile(name(i));
            // The size must be right as soon as the load returns, even if the other thread began
            // loading that file first.
            EXPECT_EQ(GetJsonContent(name(i)).size(), 2u);
        }
    };
    // Declared after loadAll, so it is joined before the lambda that it runs goes away.
    const std::jthread loader(loadAll);
    loadAll();
}

} // namespace
