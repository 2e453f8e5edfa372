// Particles that add their light to what is behind them.
#define COVERAGE 0.0
#include "particle_common.glsl"
