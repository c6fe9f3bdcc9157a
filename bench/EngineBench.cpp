/*
 * Times the engine's own work for a frame of a headless scene with a thousand moving sprites, then
 * reads how many draw calls it takes. The scene is handed to the Director singleton, and the timed
 * function finds it there. So the scene must be in place before the timing starts, and the draw
 * calls are read after it.
 */
#include "bench/Measure.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "engine/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/render/DrawList.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace engine;

constexpr int kSpriteCount = 1000;
constexpr float kFrame = 1.0f / 30;

std::unique_ptr<MainLoop> startWithMovingSprites()
{
    std::string error;
    auto loop = MainLoop::open({.headless = true}, error);
    const Ref<Texture> atlas = Texture::fromImage(Image::filled(512, 512, {200, 160, 40, 200}));

    Scene* const scene = Scene::create();
    for (int i = 0; i < kSpriteCount; ++i) {
        // The cells fill the 512-pixel atlas as 16 by 16 squares, then repeat: sprite 300 takes
        // column 12 and row 18 % 16 = 2, at (384, 64).
        const Rect cell{i % 16 * 32, i / 16 % 16 * 32, 32, 32};
        Sprite* const sprite = Sprite::create({atlas, cell});
        sprite->setPosition({20 + i % 40 * 30, 20 + i / 40 * 26});
        // The two moves cancel out, so the sprites do not drift away however many iterations are
        // run.
        sprite->runAction(act::forever(act::sequence(act::moveBy(1, {40, 40}), act::moveBy(1, {-40, -40}))));
        scene->addChild(sprite);
    }
    Director::instance().replaceScene(scene);
    Director::instance().step(0);
    return loop;
}

/// Everything that the engine does for a frame before the graphics driver takes over.
void ownTime(benchmark::State& state)
{
    Director& director = Director::instance();
    for (auto _ : state) {
        director.step(kFrame);
        benchmark::DoNotOptimize(&director.buildDrawList());
    }
}

} // namespace

void measureEngine()
{
    const auto loop = startWithMovingSprites();
    printNote(loopNote());
    printFigure("our own processor time a frame", timeIterations(ownTime), "ms", under(0.3));
    printFigure("draw calls", static_cast<double>(Director::instance().getStats().drawCalls), "", atMost(1));
}

} // namespace bench
