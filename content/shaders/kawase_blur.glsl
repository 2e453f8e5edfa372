// A blur whose strength is how far it reaches.
#include "kawase_common.glsl"

#ifdef FRAGMENT
void main() { fragColor = vec4(blurred(_KawaseBlurOffset * _KawaseBlurIntensity), 1.0); }
#endif
