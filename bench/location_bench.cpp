/*
 * Draws a scene frame after frame through a camera and reports the quickest frame in milliseconds,
 * with the draw calls and triangles of the last one. The scene and the height of the eye come from
 * the registrations at the end, and the surface run also gives the headline figure.
 */
#include "bench/figure.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/templates/instantiate.h"
#include "gameplay/rendering/lighting/lighting_manager.h"

#include <chrono>

namespace tidelark {
namespace {

/// Timed by the wall clock, because a software renderer works on threads of its own.
void drawLocation(benchmark::State& state, const char* scene, float eyeHeight) {
    Runtime runtime;
    Screen::setSize({540, 1170});
    Node::create("Lighting")->addComponent<LightingManager>();
    const auto eye = Node::create("Eye");
    eye->setPosition({0, eyeHeight, 0});
    eye->addComponent<Camera>()->farClip = 1000;
    // Only an eye above zero gets a rod: the surface run at 2.4 does, the one at -3 does not.
    if (eyeHeight > 0) instantiate("location_1/Rods/location_1_rod", eye);
    Scenes::load(scene);

    std::chrono::duration<double, std::milli> quickest(1000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runtime.frame(1.0 / 60, [] { Rendering::drawFrame(); });
        // Within the timed span, so that the drawing it finishes counts towards this frame.
        Rendering::finishDrawing();
        // The clock's difference has a duration type of its own, so std::min must be told the type
        // to compare in.
        quickest = std::min<decltype(quickest)>(quickest, std::chrono::steady_clock::now() - start);
    }
    state.counters["ms"] = quickest.count();
    state.counters["draws"] = Rendering::lastFrameStats().drawCalls;
    state.counters["triangles"] = Rendering::lastFrameStats().triangles;
}

BENCHMARK_CAPTURE(drawLocation, surface, "heron_lake", 2.4f)->Iterations(120);
BENCHMARK_CAPTURE(drawLocation, depths, "heron_lake_underwater", -3.f)->Iterations(120);
// Google Benchmark adds a fixed iteration count to the run's name, so a change to Iterations(120)
// must be made here too.
const Figure figure("location_frame_ms", [] { return counterOf("drawLocation/surface/iterations:120", "ms"); });

} // namespace
} // namespace tidelark
