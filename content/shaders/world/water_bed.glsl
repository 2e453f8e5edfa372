// The bed and its plants. Light and fog are in the vertices, whose alpha says how much of the caustics shows.
uniform sampler2D _Ripples;
varying vec4 vColor;
varying vec4 vCausticUvs;

#ifdef VERTEX
#include "sway.glsl"
void main() {
    vec3 world = swayed(toWorld(aPosition), 0.9);
    vColor = aColor;
    vec2 ground = world.xz + world.y * 0.3;
    vCausticUvs = vec4(ground * 0.2 + _Time * vec2(0.012, 0.016), ground.yx * 0.16 - _Time * vec2(0.014, 0.008));
    gl_Position = toClip(world);
}
#else
void main() {
    float first = texture(_Ripples, vCausticUvs.xy).b, second = texture(_Ripples, vCausticUvs.zw).b;
    float caustics = 0.16 * (first + second) + 0.4 * first * second;
    fragColor = vec4(vColor.rgb + (vColor.rgb + 0.3) * caustics * vColor.a, 1.0);
}
#endif
