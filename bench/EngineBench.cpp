#include "engine/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/render/DrawList.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kSpriteCount = 1000;
constexpr float kFrame = 1.0f / 30;

std::unique_ptr<MainLoop> startWithMovingSprites(std::size_t atlasCount)
{
    std::string error;
    auto loop = MainLoop::open({.headless = true}, error);
    std::vector<Ref<Texture>> atlases;
    while (atlases.size() < atlasCount)
        atlases.push_back(Texture::fromImage(Image::filled(512, 512, {200, 160, 40, 200})));

    Scene* const scene = Scene::create();
    for (int i = 0; i < kSpriteCount; ++i) {
        const Rect cell{i % 16 * 32, i / 16 % 16 * 32, 32, 32};
        Sprite* const sprite = Sprite::create({atlases[static_cast<std::size_t>(i) % atlasCount], cell});
        sprite->setPosition({20 + i % 40 * 30, 20 + i / 40 * 26});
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
    const auto loop = startWithMovingSprites(1);
    Director& director = Director::instance();
    for (auto _ : state) {
        director.step(kFrame);
        benchmark::DoNotOptimize(&director.buildDrawList());
    }
    state.counters["sprites"] = static_cast<double>(director.getStats().quads);
    state.counters["draw calls"] = static_cast<double>(director.getStats().drawCalls);
    state.SetLabel("target: 1 draw call, under 0.3 ms");
}

/// The whole frame, rasterised and read back. Without a graphics card most of it is the software renderer's time.
void rasterised(benchmark::State& state)
{
    const auto loop = startWithMovingSprites(static_cast<std::size_t>(state.range(0)));
    Director& director = Director::instance();
    director.captureScreen();
    for (auto _ : state) {
        director.step(kFrame);
        benchmark::DoNotOptimize(director.captureScreen());
    }
    state.counters["draw calls"] = static_cast<double>(director.getStats().drawCalls);
    state.SetLabel("target: under 33 ms");
}

BENCHMARK(ownTime)->Name("Engine/1000 moving sprites")->Unit(benchmark::kMillisecond);
BENCHMARK(rasterised)
    ->Name("Engine/1000 sprites rasterised")
    ->ArgName("atlases")
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
