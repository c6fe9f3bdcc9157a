/*
 * Tests how pictures are decoded, cached, shared and let go, whether they are asked for directly,
 * asynchronously, ahead of time or in a queue. Decoding may run on a worker, while completions
 * arrive on the test's thread, either at once for a cached picture or during a later step. The
 * image hook runs once for each decoding, so the tests use it to count decodings and to hold the
 * worker at a known point. Later tests cover damaged files and the ways in which the cache drops
 * textures that nothing uses.
 */
#include "engine/core/Background.h"
#include "engine/files/Files.h"
#include "support/Missing.h"
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;

class TextureCacheTest : public EngineFixture {
protected:
    TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, AsynchronousLoadsCompleteOnceEachAndAtOnceWhenCached)
{
    writeImage("Pack/a.png", 4, 2);
    std::vector<Texture*> results;
    const auto collect = [&](Texture* texture) { results.push_back(texture); };
    cache.loadAsync("Pack/a.png", collect);
    cache.loadAsync("Pack/a.png", collect);
    cache.loadAsync("absent.png", collect);
    // The direct load neither waits for a step nor delivers the completions that are pending, so
    // the results are still empty after it.
    Texture* const loaded = cache.load("Pack/a.png");
    EXPECT_THAT(results, ElementsAre());

    step();
    // The full path finds the same entry as the relative one, and the completion runs inside the
    // call, so no step is needed before the results are compared.
    cache.loadAsync((folder() / "Pack/a.png").string(), collect);
    EXPECT_THAT(results, ElementsAre(loaded, loaded, nullptr, loaded));
    EXPECT_EQ(loaded->getSize(), Size(4, 2));
    EXPECT_EQ(loaded->getPath(), folder() / "Pack/a.png");
    EXPECT_THAT(support::takeMissing(), ElementsAre("picture absent.png"));
}

TEST_F(TextureCacheTest, APictureDecodedAheadIsDecodedOnceWhoeverAsksFirst)
{
    writeImage("early.png", 4, 2);
    writeImage("late.png", 2, 2);
    // Atomic because the hook may run on the worker as well as on this thread.
    std::atomic<int> decodes = 0;
    setImageHook([&](std::string&) { ++decodes; });

    cache.decodeAhead("early.png");
    cache.decodeAhead("early.png");
    background::waitUntilIdle();
    // Takes the picture that the worker has already decoded. The two requests and this load add
    // one to the count, and the late picture adds the other.
    Texture* const early = cache.load("early.png");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->getSize(), Size(4, 2));

    // The load may come before the worker has begun, or while it decodes.
    cache.decodeAhead("late.png");
    std::vector<Texture*> results;
    cache.loadAsync("late.png", [&](Texture* texture) { results.push_back(texture); });
    Texture* const late = cache.load("late.png");
    step();
    EXPECT_THAT(results, ElementsAre(late));
    EXPECT_EQ(decodes, 2);

    // What was under way when the cache was emptied is not stored afterwards.
    cache.clear();
    cache.decodeAhead("early.png");
    cache.clear();
    step();
    EXPECT_EQ(cache.find("early.png"), nullptr);
    // Emptying the cache drops only the pending work; the same picture can still be loaded anew.
    EXPECT_NE(cache.load("early.png"), nullptr);
}

TEST_F(TextureCacheTest, PicturesDecodedInTurnCompleteEachAndALoadMeanwhileTakesOneNotBegun)
{
    writeImage("first.png", 4, 2);
    writeImage("second.png", 2, 2);
    writeImage("cached.png", 1, 1);
    Texture* const cached = cache.load("cached.png");
    std::atomic<int> decodes = 0;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // The worker waits inside the first picture.
    setImageHook([&](std::string&) {
        // Only the first decoding waits. The load of the second picture runs the hook too, and
        // would hang here if it waited for a release that comes after it.
        if (decodes++ == 0)
            released.wait();
    });

    std::vector<Texture*> results;
    cache.decodeInTurn({"first.png", "second.png", "cached.png", "absent.png"},
                       [&](Texture* texture) { results.push_back(texture); });
    EXPECT_THAT(results, ElementsAre(cached)) << "what is cached completes at once";
    // Until the worker is inside the first picture, the load below could not be sure to find the
    // second one waiting and not begun.
    while (decodes == 0)
        std::this_thread::yield();
    Texture* const second = cache.load("second.png");
    ASSERT_NE(second, nullptr);
    // This has to come before the step, which waits for the worker and would otherwise not return.
    release.set_value();
    step();

    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[1], cache.find("first.png"));
    EXPECT_EQ(results[1]->getSize(), Size(4, 2));
    // The queue completes in its own order, apart from the cached picture: the second gives the
    // texture that the load made, and the absent one gives null without reaching the hook.
    EXPECT_THAT(std::vector(results.begin() + 2, results.end()), ElementsAre(second, nullptr));
    EXPECT_EQ(decodes, 2) << "the second was decoded once, by the load";
    EXPECT_THAT(support::takeMissing(), ElementsAre("picture absent.png"));
}

/// A worker that can be held inside the decoding of a picture.
class HeldDecodingTest : public TextureCacheTest {
protected:
    // The hook counts first and compares afterwards, so with holdAt at 1 the worker stops inside
    // the first picture, before it is decoded.
    HeldDecodingTest()
    {
        for (const char* name : {"first.png", "second.png", "third.png"})
            writeImage(name, 2, 2);
        setImageHook([this](std::string&) {
            if (++decodes == holdAt)
                released.wait();
        });
    }

    // Lets a held worker go even when a failed assertion ends the test early, while the promise
    // and the counter that the hook uses still exist.
    ~HeldDecodingTest() override { releaseWorker(); }

    // Returns once the given decoding has begun, not once it is finished. It spins without a
    // limit, so the count must be one that the worker can reach while it is held.
    void awaitDecodes(int count) const
    {
        while (decodes < count)
            std::this_thread::yield();
    }

    void releaseWorker()
    {
        // A promise throws when it is set twice, and the destructor calls this again after a test
        // that has already released the worker.
        if (!isReleased)
            release.set_value();
        isReleased = true;
    }

    /// The completions of what has finished, without waiting for the rest.
    static void deliverFinished() { Director::instance().step(0); }

    std::atomic<int> decodes = 0;
    /// The decoding that waits for the release.
    int holdAt = 1;
    // Declared before the future, which is initialised from it; a promise hands out its future
    // only once.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool isReleased = false;
    std::vector<std::string> completed;
    // Notes the bare file name, or "null" for a picture that could not be had, so that tests can
    // compare the order as text.
    TextureCache::Completion collect = [this](Texture* texture) {
        completed.push_back(texture ? std::filesystem::path(texture->getPath()).filename().string() : "null");
    };
};

TEST_F(HeldDecodingTest, EachPictureDecodedInTurnCompletesBeforeTheQueueIsDone)
{
    // Set before the queue starts, as the worker reads it without a lock.
    holdAt = 2;
    cache.decodeInTurn({"first.png", "second.png", "third.png"}, collect);
    std::vector<std::string> late;
    cache.loadAsync("first.png", [&](Texture* texture) { late.push_back(texture->getPath()); });
    awaitDecodes(2);
    // An ordinary step would wait for the worker, which is held inside the second picture.
    deliverFinished();
    EXPECT_THAT(completed, ElementsAre("first.png")) << "while the worker is in the second";
    EXPECT_EQ(late.size(), 1u) << "a load that waits for a queued picture has it as soon as it is decoded";

    releaseWorker();
    step();
    EXPECT_THAT(completed, ElementsAre("first.png", "second.png", "third.png"));
}

TEST_F(HeldDecodingTest, AStoppedQueueDecodesNoMoreButWhatALoadWaitsFor)
{
    const auto queue = cache.decodeInTurn({"first.png", "second.png", "third.png"}, collect);
    std::vector<Texture*> third;
    cache.loadAsync("third.png", [&](Texture* texture) { third.push_back(texture); });
    // Makes sure that the first picture is under way when the queue is stopped; otherwise it could
    // be left out like the second.
    awaitDecodes(1);
    cache.stop(*queue);
    releaseWorker();
    step();

    EXPECT_THAT(completed, ElementsAre()) << "a stopped queue completes nothing";
    EXPECT_NE(cache.find("first.png"), nullptr) << "the one under way is kept";
    EXPECT_EQ(cache.find("second.png"), nullptr);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0], cache.find("third.png")) << "decoded for the load that waits for it";
    // The first and the third. The second was still waiting when the queue stopped, and nothing
    // else had asked for it.
    EXPECT_EQ(decodes, 2);

    // The pictures left out are decoded again when asked for.
    cache.decodeInTurn({"second.png"}, collect);
    step();
    EXPECT_THAT(completed, ElementsAre("second.png"));
}

TEST_F(TextureCacheTest, EveryPicturePassesThroughTheHook)
{
    writeImage("plain.png", 1, 1, {10, 20, 30, 40});
    // Three bytes before the signature make the file unreadable as a picture until the hook, which
    // may change the bytes in place, takes them off again.
    writeFile("packed.png", "PAK" + *files::read("plain.png"));
    EXPECT_FALSE(Image::load("packed.png"));
    setImageHook([](std::string& bytes) { bytes.erase(0, 3); });
    EXPECT_EQ(Image::load("packed.png").value().pixelAt(0, 0), (Rgba{10, 20, 30, 40}));
    // A load without a completion still puts its picture in the cache.
    cache.loadAsync("packed.png", {});
    step();
    EXPECT_NE(cache.find("packed.png"), nullptr);
}

TEST_F(TextureCacheTest, TruncatedAndMalformedPicturesGiveNull)
{
    for (const char* name : {"whole.png", "whole.jpg"}) {
        writeImage(name, 64, 64, {200, 100, 50, 255});
        const std::string bytes = *files::read(name);
        // The colours are compared loosely because JPEG does not keep them exactly.
        EXPECT_TRUE(isNear(Image::decode(bytes).value().pixelAt(63, 63).rgb(), {200, 100, 50}));
        // Tries every seventh length and leaves out cuts of four bytes or fewer, which in a PNG
        // touch only the checksum of the closing chunk.
        for (std::size_t length = 0; length + 4 < bytes.size(); length += 7)
            EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << name << " cut at " << length;
    }
    // One picture is too wide to become a sprite, the other is a web page under a picture's name.
    // Both give null.
    writeImage("huge.png", 9000, 1);
    writeFile("page.png", "<html>Not found</html>");
    EXPECT_EQ(Sprite::create("huge.png"), nullptr);
    EXPECT_EQ(Sprite::create("page.png"), nullptr);
}

TEST_F(TextureCacheTest, ASpriteKeepsItsPictureAfterItsPackIsUnloaded)
{
    constexpr std::string_view kList = "<plist><dict><key>frames</key><dict><key>chip.png</key><dict>"
                                       "<key>x</key><integer>2</integer><key>y</key><integer>4</integer>"
                                       "<key>width</key><integer>20</integer><key>height</key><integer>10</integer>"
                                       "</dict></dict></dict></plist>";
    writeImage("pack.png", 32, 32, {0, 255, 0, 255});
    writeImage("spare.png", 1, 1);
    FrameCache& frames = FrameCache::instance();
    // A list cut off in the middle adds nothing and reports failure, and the whole list can still
    // be added after it.
    EXPECT_FALSE(frames.addFrames(kList.substr(0, 60), cache.load("pack.png")));
    ASSERT_TRUE(frames.addFrames(kList, cache.load("pack.png")));
    Sprite* const sprite = add(Sprite::createWithFrame("chip.png"), {50, 50});
    EXPECT_EQ(sprite->getFrame().rect, Rect(2, 4, 20, 10));

    frames.removeFrames(kList);
    cache.load("spare.png");
    // Drops the spare picture, which nothing holds, and keeps the one that the sprite uses.
    cache.removeUnused();
    EXPECT_EQ(cache.find("spare.png"), nullptr);
    EXPECT_EQ(cache.find("pack.png"), sprite->getTexture());
    // Removal by name of the texture takes it out of the cache even while it is in use; the sprite
    // goes on drawing it.
    cache.remove(sprite->getTexture());
    EXPECT_EQ(cache.find("pack.png"), nullptr);

    // A frame that is gone is reported as missing and leaves the sprite with the picture it had,
    // as the green pixel shows.
    EXPECT_FALSE(sprite->setFrame("chip.png"));
    EXPECT_THAT(support::takeMissing(), ElementsAre("frame chip.png"));
    EXPECT_EQ(pixelAt({50, 50}), (Rgb{0, 255, 0}));
}

TEST_F(TextureCacheTest, APictureGoesOnceAWholeTurnHasPassedWithoutUse)
{
    for (const char* name : {"shown.png", "once.png", "again.png"})
        writeImage(name, 2, 2);
    Sprite* const shown = add(Sprite::create("shown.png"));
    Texture* const shownTexture = shown->getTexture();
    cache.load("once.png");
    cache.loadAsync("again.png", {});
    step();
    // Each call ends a turn. What was loaded or asked for since the call before it survives this
    // one.
    cache.removeIdle();
    EXPECT_NE(cache.find("once.png"), nullptr) << "loaded in this turn";

    cache.loadAsync("again.png", {});
    cache.removeIdle();
    // Nothing asked for this picture during the second turn, whereas the other was asked for again
    // and the shown one is held by its sprite.
    EXPECT_EQ(cache.find("once.png"), nullptr);
    EXPECT_NE(cache.find("again.png"), nullptr);
    EXPECT_EQ(cache.find("shown.png"), shownTexture);

    // What is let go of is kept for a whole turn after that.
    shown->removeFromParent();
    step();
    cache.removeIdle();
    EXPECT_EQ(cache.find("shown.png"), shownTexture);
    // The first call after the removal still counts the sprite's use; a whole turn without any use
    // has passed only by this one.
    cache.removeIdle();
    EXPECT_EQ(cache.find("shown.png"), nullptr);
    EXPECT_EQ(cache.find("again.png"), nullptr);
}

} // namespace
} // namespace engine
