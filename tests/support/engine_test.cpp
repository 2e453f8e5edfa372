/*
 * Advances the engine in fixed steps of a sixtieth of a second and turns errors left over at the
 * end into test failures.
 */
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

constexpr double frameSeconds = 1.0 / 60;

} // namespace

EngineTest::~EngineTest() {
    // Goes first, so that errors reported during the shutdown are still collected before the list
    // is read.
    runtime.reset();
    for (const auto& error : _errors) ADD_FAILURE() << "Reported: " << error.toString();
}

void EngineTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        beforeFrame(frameSeconds);
        runtime->frame(frameSeconds);
    }
}

void EngineTest::runSeconds(double seconds) {
    // Rounds, because 1/60 is inexact: 0.2 seconds should give 12 frames, and truncating could
    // give 11.
    runFrames(int(std::lround(seconds / frameSeconds)));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= seconds) return false;
        runFrames();
    }
    return true;
}

} // namespace tidelark
