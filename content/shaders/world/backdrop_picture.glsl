// A picture on a canvas in the world, which whatever is nearer covers.
#include "ui_common.glsl"
#pragma depth LessEqual NoWrite

#ifndef VERTEX
void main() {
    fragColor = graphicColor();
}
#endif
