/*
 * Checks the manager that loads packs, each a picture with a list of its frames, into the global
 * texture and frame caches. Packs load at once or asynchronously, or are only decoded ahead, and
 * the tests tell these apart by the cache contents, isLoaded() and the count of callbacks.
 * Asynchronous work finishes only while step() runs the engine. Particles made from description
 * files are covered too.
 */
#include "ui/layout/PackTextureMgr.h"

#include "engine/particles/ParticleSystem.h"
#include "support/PakItem.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

// One frame, dot.png, which takes 4 by 4 pixels from the corner of the 8 by 8 picture.
constexpr const char* kFrameList = R"(<plist><dict><key>frames</key><dict><key>dot.png</key><dict>
    <key>x</key><integer>0</integer><key>y</key><integer>0</integer>
    <key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict></dict></dict></plist>)";

class PackTextureMgr : public UiFixture {
protected:
    PackTextureMgr()
    {
        writeImage("Pack/Sub/dots.png", 8, 8);
        // The list is stored compressed, so the tests that find the frame also show that packed
        // lists are unpacked.
        writeFile("Pack/Sub/dots.plist", packResource(kFrameList, PakMethod::Gzip, 8));
    }

    static bool hasFrame() { return static_cast<bool>(FrameCache::instance().find("dot.png")); }

    // The one instance for the process. The base fixture's destructor resets it, so no pack
    // carries over to the next test.
    CPackTextureMgr& packs = *CPackTextureMgr::instance();
};

TEST_F(PackTextureMgr, OneUnloadUndoesAnyNumberOfLoadsEvenOfAPackedList)
{
    packs.LoadPackTexture("Sub/dots");
    // Loads are not counted: the single unload below must undo both.
    packs.LoadPackTexture("Sub/dots");
    const Sprite* const sprite = add(Sprite::createWithFrame("dot.png"), {50, 50});

    packs.UnLoadPackTexture("Sub/dots");
    // The sprite still uses the texture, so it goes on drawing after the cache has let go of it. A
    // null sprite must be accepted.
    packs.RemoveSpriteTexture(sprite);
    packs.RemoveSpriteTexture(nullptr);
    EXPECT_FALSE(hasFrame());
    EXPECT_EQ(TextureCache::instance().find("Pack/Sub/dots.png"), nullptr);
    EXPECT_TRUE(isNear(pixelAt({50, 50}), kWhite)) << "what is on screen keeps showing";

    packs.LoadPackTexture("Sub/dots");
    EXPECT_TRUE(hasFrame());
}

TEST_F(PackTextureMgr, EveryAsynchronousLoadCompletesOnceAfterItsFramesAreThere)
{
    int completions = 0;
    packs.SetAsynCallBack([&] {
        ++completions;
        EXPECT_TRUE(hasFrame());
    });

    packs.LoadPackTextureAsyn("Sub/dots");
    // Nothing may complete inside the first call, because the picture still has to be decoded.
    EXPECT_EQ(completions, 0);
    step(2);
    EXPECT_EQ(completions, 1);

    packs.LoadPackTextureAsyn("Sub/dots");
    // No step() comes before this check, so the callback ran during the call itself.
    EXPECT_EQ(completions, 2) << "a cached picture completes at once";

    writeFile("Pack/broken.png", "no picture");
    // An unreadable picture and an absent one still complete once each, which takes the count from
    // 2 to 4.
    packs.LoadPackTextureAsyn("broken");
    packs.LoadPackTextureAsyn("absent");
    step(2);
    EXPECT_EQ(completions, 4) << "or the loading screen would wait for ever";
}

TEST_F(PackTextureMgr, APackDecodedAheadIsNotLoadedAndCallsNoOneBack)
{
    int completions = 0;
    packs.SetAsynCallBack([&] { ++completions; });
    packs.DecodePackAhead("Sub/dots");
    step(2);
    // Only the decoded picture is cached. The frames come with the real load below.
    EXPECT_NE(TextureCache::instance().find("Pack/Sub/dots.png"), nullptr);
    EXPECT_FALSE(packs.isLoaded("Sub/dots"));
    EXPECT_FALSE(hasFrame());
    EXPECT_EQ(completions, 0);

    packs.LoadPackTexture("Sub/dots");
    EXPECT_TRUE(hasFrame());
}

TEST_F(PackTextureMgr, ParticlesRemoveThemselvesAndABadDescriptionGivesNone)
{
    ParticleSystem* const coins = CreateParticle("Anim/particles/particle_money.plist");
    ASSERT_NE(coins, nullptr);
    add(coins);
    advance(4);
    // The system must have left the scene by itself once its time is over, as nobody else removes
    // it.
    EXPECT_TRUE(scene()->getChildren().empty());

    writeFile("bad.plist", "<plist>");
    EXPECT_EQ(CreateParticle("bad.plist"), nullptr);
    EXPECT_EQ(CreateParticle("absent.plist"), nullptr);
}

} // namespace
