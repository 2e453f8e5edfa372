/*
 * Runs particle systems through simulated time and counts what is left alive. addSystem makes one
 * that is stopped and whose particles live two seconds; a test changes what it needs, calls play()
 * and lets time or frames pass.
 */
#include "engine/render/particles/particle_system.h"
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

class ParticleTest : public EngineTest {
protected:
    static Handle<ParticleSystem> addSystem(ParticleEmission emission, const Handle<Node>& parent = {}) {
        const auto system = Node::create("Particles", parent)->addComponent<ParticleSystem>();
        system->stop();
        system->emission = std::move(emission);
        system->lifetime = {2};
        return system;
    }
};

TEST_F(ParticleTest, OneCycleEmitsItsRateAndBurstsThenDiesOutWithItsChildren) {
    // The 22 particles are 10 from the rate over the one-second cycle, 5 and 7 from the bursts.
    // The burst at 3 seconds lies beyond the cycle and never comes.
    const auto system = addSystem({.rateOverTime = 10.5f, .bursts = {{0, 5}, {0.5f, 7}, {3, 100}}});
    const auto child = addSystem({.bursts = {{0, 1}}}, system->node());
    child->lifetime = {5};
    system->play();
    runSeconds(1.5);
    EXPECT_EQ(system->particleCount(), 22);
    EXPECT_FALSE(system->isPlaying());
    runSeconds(2);
    EXPECT_EQ(system->particleCount(), 0);
    // The child's particle lives five seconds and keeps the parent alive.
    EXPECT_TRUE(system->isAlive());
    system->clear();
    EXPECT_FALSE(system->isAlive());
}

TEST_F(ParticleTest, ALoopRepeatsItsBurstsUpToTheLimitAndStoppingLetsThemFinish) {
    const auto system = addSystem({.bursts = {{0, 4}}});
    system->loop = true;
    system->duration = 0.25f;
    system->maxParticles = 14;
    system->play();
    runSeconds(0.6);
    // Cycles began at 0, 0.25 and 0.5 seconds, with 4 particles each. By 1.2 seconds there would
    // be 20, but the limit holds them at 14.
    EXPECT_EQ(system->particleCount(), 12);
    runSeconds(0.6);
    system->stop();
    EXPECT_EQ(system->particleCount(), 14);
    runSeconds(2);
    EXPECT_FALSE(system->isAlive());
}

TEST_F(ParticleTest, ATrailLiesAlongThePathTakenSincePlayingBegan) {
    const auto system = addSystem({.rateOverDistance = 2});
    system->space = ParticleSpace::World;
    system->speed = system->size = {0};
    system->play();
    // This jump comes before the first frame and must leave no trail. The next 5 units at 2 a unit
    // give 10 particles, the first at 100.5.
    system->node()->setPosition({100, 0, 0});
    runFrames();
    system->node()->setPosition({105, 0, 0});
    runFrames();
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_NEAR(system->bounds().min().x, 100.5f, 0.01f);
}

} // namespace
} // namespace tidelark
