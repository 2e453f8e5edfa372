// Particles that cover what is behind them.
#define COVERAGE 1.0
#include "particle_common.glsl"
