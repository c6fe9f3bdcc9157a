/*
 * Tests skeletal animation first as pure data and then as drawn pixels. The data test parses the
 * JSON below and asks for poses at chosen times. The others write an atlas, a picture and a JSON
 * file, build a skeleton from them and look at the screen, the completion callback or a null
 * result. Each load overwrites the same JSON file, so a skeleton is always built from the text
 * passed last.
 */
#include "engine/skeleton/Skeleton.h"

#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

// An arm that points to the right, with a hand at its end.
constexpr std::string_view kArm = R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "region": "block", "x": 100, "pivot": [0, 0.5]}],
    "animations": {
        "swing": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 90]], "alpha": [[0, 1], [1, 0.5]]}}},
        "pulse": {"duration": 3, "bones": {"hand": {"scale": [[1, 2], [2, 4, "in"], [3, 8, "step"]]}}}
    }})";

class SkeletonTest : public EngineFixture {
protected:
    SkeletonTest()
    {
        writeImage("anim/arm.png", 32, 32);
        writeFile("anim/arm.atlas", R"({"image": "arm.png", "regions": {"block": [2, 2, 20, 20]}})");
    }

    Skeleton* load(std::string_view json)
    {
        writeFile("anim/arm.json", json);
        return Skeleton::create("anim/arm.json", "anim/arm.atlas");
    }
};

TEST(SkeletonDataTest, KeysHoldAtTheEndsAndEaseInBetween)
{
    const SkeletonData data = SkeletonData::parse(kArm).value();
    // An easing belongs to the stretch that leads to its key. At 1.5 the time is halfway from key
    // 1 to key 2, "in" turns 0.5 into 0.25, and 2 + (4 - 2) * 0.25 gives 2.5. "step" holds 4 until
    // 3 is reached.
    for (const auto& [time, scale] : {std::pair{0.0f, 2.0f}, {1.5f, 2.5f}, {2.9f, 4.0f}, {3.0f, 8.0f}}) {
        const BonePose hand = data.posesAt(data.animations.at("pulse"), time).at(1);
        EXPECT_FLOAT_EQ(hand.scaleX, scale) << time;
        EXPECT_FLOAT_EQ(hand.scaleY, scale) << time;
        EXPECT_EQ(hand.x, 100);
    }
}

TEST_F(SkeletonTest, ABoneTurnsAndFadesWithItsParent)
{
    Skeleton* arm = add(load(kArm), {300, 300});
    // The hand's pivot is its left edge, 100 from the arm at 300, so its 20 pixels cover 400 to
    // 420.
    EXPECT_TRUE(isNear(pixelAt({415, 300}), kWhite));
    EXPECT_TRUE(isNear(pixelAt({395, 300}), kBlack));
    arm->play("swing", false);
    advance(2);
    EXPECT_TRUE(isNear(pixelAt({415, 300}), kBlack));
    // One second past its end, the swing still holds its last keys: the hand points down, 115
    // below the arm at 185, and the arm's alpha of 0.5 makes white over black 128.
    EXPECT_TRUE(isNear(pixelAt({300, 185}), {128, 128, 128}));
}

TEST_F(SkeletonTest, CompletesOnceOrEveryRound)
{
    Skeleton* arm = add(load(kArm));
    EXPECT_FALSE(arm->hasAnimation("wave"));
    int completions = 0;
    arm->setCompletionCallback([&] { ++completions; });
    arm->play("swing", false);
    advance(3.5f);
    EXPECT_EQ(completions, 1);
    arm->play("swing", true);
    // An unknown name leaves the looping swing running, so 3.5 seconds add three completions to
    // the first one.
    arm->play("wave", false);
    advance(3.5f);
    EXPECT_EQ(completions, 4);
}

TEST_F(SkeletonTest, BadFilesGiveNoSkeleton)
{
    const auto withAnimation = [](const std::string& clip) {
        return R"({"bones": [{"name": "a"}], "animations": {"1": )" + clip + "}}";
    };
    // The smallest clip that loads, so that the failures below come from what each text changes in
    // it.
    ASSERT_NE(load(withAnimation(R"({"duration": 1})")), nullptr);
    for (const std::string& json : std::vector<std::string>{
             "", "{}", std::string(kArm.substr(0, 90)), R"({"bones": [7]})",
             R"({"bones": [{"name": "a", "parent": "a"}]})", R"({"bones": [{"name": "a", "region": "absent"}]})",
             R"({"bones": [{"name": "a", "x": 1e200}]})", withAnimation(R"({"duration": 0})"),
             withAnimation(R"({"duration": 1, "bones": {"b": {"x": [[0, 0]]}}})"),
             withAnimation(R"({"duration": 1, "bones": {"a": {"x": []}}})"),
             withAnimation(R"({"duration": 1, "bones": {"a": {"x": [[1, 0], [0, 0]]}}})"),
             withAnimation(R"({"duration": 1, "bones": {"a": {"x": [[0, 0, "wobble"]]}}})")})
        EXPECT_EQ(load(json), nullptr) << json;

    writeFile("anim/arm.atlas", R"({"image": "absent.png", "regions": {"block": [0, 0, 1, 1]}})");
    EXPECT_EQ(load(kArm), nullptr);
    // The JSON file still holds the good arm, so only the atlas can be at fault.
    EXPECT_EQ(Skeleton::create("anim/arm.json", "absent.atlas"), nullptr);
}

} // namespace
} // namespace engine
