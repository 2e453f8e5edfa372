// A blur in place, whose strength is how much of the sharp picture it covers. At zero it leaves no trace.
#pragma blend Alpha
#include "kawase_common.glsl"

#ifdef FRAGMENT
void main() { fragColor = vec4(blurred(_KawaseBlurOffset), _KawaseBlurIntensity); }
#endif
