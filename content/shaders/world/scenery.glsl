// Rocks, reeds and other near things, whose light is baked into their vertices.
uniform float _BirdShake = 0.0;
varying vec4 vColor;

#ifdef VERTEX
#include "sway.glsl"
void main() {
    vColor = aColor;
    vec3 world = swayed(toWorld(aPosition), 1.3);
#ifdef _HAS_BIRD_SHAKE
    world.x += _BirdShake * aUv.x * 2.0 * sin(_Time * 24.0 + world.y * 5.0);
#endif
    gl_Position = toClip(world);
}
#else
void main() { fragColor = vColor; }
#endif
