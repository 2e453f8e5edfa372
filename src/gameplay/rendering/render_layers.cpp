// The game's render layers, beside the engine's "Default" and "UI".
#include "engine/render/layers.h"

namespace tidelark {

namespace {

const LayerName layers[] = {
    {4, "Water"},
    {8, "AboveWater"},
    {9, "UnderWater"},
    // Drawn after the environment blur, so that a catch stays sharp.
    {10, "Foreground"},
    // Models shown on menu screens, which only those screens' cameras see.
    {11, "MenuModel"},
};

} // namespace

} // namespace tidelark
