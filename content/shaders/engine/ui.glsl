// The standard shader of the interface: pictures and distance-field text.
#include "ui_common.glsl"

#ifndef VERTEX
void main() {
    fragColor = graphicColor() * clipCoverage();
#ifdef MASK_SHAPE
    if (fragColor.a < 0.5) discard;
#endif
}
#endif
