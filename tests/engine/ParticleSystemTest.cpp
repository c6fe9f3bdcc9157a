/*
 * Builds particle systems from small property lists and checks their flight, emission, restart and
 * refusal through pixels, particle counts and draw calls. The create() helper supplies the texture
 * and both colours, so a test gives only the numbers that matter to it.
 */
#include "engine/particles/ParticleSystem.h"

#include "tests/engine/EngineFixture.h"

#include <fmt/format.h>

namespace engine {
namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystemTest() { writeImage("dot.png", 4, 4); }

    static ParticleSystem* create(const std::map<std::string, double>& numbers, std::string_view texture = "dot.png")
    {
        std::string keys = fmt::format("<key>texture</key><string>{}</string>", texture);
        keys += "<key>startColor</key><string>#ff0000</string><key>endColor</key><string>#0000ffff</string>";
        for (const auto& [key, value] : numbers)
            keys += fmt::format("<key>{}</key><real>{}</real>", key, value);
        return ParticleSystem::createFromText("<plist><dict>" + keys + "</dict></plist>");
    }
};

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndChangesColour)
{
    add(create({{"maxParticles", 1}, {"burst", 1}, {"life", 2}, {"speed", 100}, {"endSize", 76}}), {300, 300});
    step();
    advance(1);
    // After 1 of its 2 seconds the particle has risen 100 to (300, 400) and is halfway from red to
    // blue. It reaches 17 but not 23 to the side, so it is between 34 and 46 wide on its way to
    // 76.
    EXPECT_TRUE(isNear(pixelAt({317, 400}), {128, 0, 128}));
    EXPECT_TRUE(isNear(pixelAt({323, 400}), kBlack));
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsCapacityThenRemovesItself)
{
    // The reference keeps the system alive after it has removed itself, so that it can still be
    // asked for its parent.
    const Ref<ParticleSystem> system = add(create({{"maxParticles", 30}, {"rate", 40}, {"life", 2}, {"duration", 1}}));
    system->setRemovesWhenFinished(true);
    advance(0.51f);
    // 40 a second for 0.51 s makes 20.4, of which 20 are whole.
    EXPECT_EQ(system->getParticleCount(), 20U);
    advance(1);
    // One second of emission would make 40, but the capacity stops it at 30, and none has reached
    // its life of 2 s yet. Two seconds later all are gone.
    EXPECT_EQ(system->getParticleCount(), 30U);
    EXPECT_EQ(drawCalls(), 1U);
    advance(2);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, AStoppedSystemWaitsForItsRestart)
{
    ParticleSystem* system = add(create({{"maxParticles", 9}, {"burst", 9}, {"life", 1}, {"duration", 0}}));
    // Stopped before its first step, the system has not let its burst out; the restart does that.
    system->stop();
    step(5);
    EXPECT_EQ(system->getParticleCount(), 0U);
    system->restart();
    step();
    EXPECT_EQ(system->getParticleCount(), 9U);
}

TEST_F(ParticleSystemTest, BadDescriptionsGiveNoSystem)
{
    // The refusals in turn: an unclosed document, a missing life, too many particles, a negative
    // number of them, and a picture that does not exist.
    EXPECT_EQ(ParticleSystem::createFromText("<plist><dict>"), nullptr);
    EXPECT_EQ(create({{"maxParticles", 5}}), nullptr);
    EXPECT_EQ(create({{"maxParticles", 1e9}, {"life", 1}}), nullptr);
    EXPECT_EQ(create({{"maxParticles", -1}, {"life", 1}}), nullptr);
    EXPECT_EQ(create({{"maxParticles", 5}, {"life", 1}}, "absent.png"), nullptr);
}

} // namespace
} // namespace engine
