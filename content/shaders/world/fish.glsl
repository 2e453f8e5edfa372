// A wet fish. Its fins are translucent and come last in the mesh, so one pass draws them over the body.
#pragma blend Alpha
#pragma depth LessEqual Write
#pragma queue Transparent -5
#include "model_light.glsl"

uniform sampler2D _MainTex;
uniform vec4 _DisabledColor = vec4(1.0);
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 world = toWorld(aPosition);
    lightVertex(world);
    vUv = aUv;
    vColor = aColor;
    gl_Position = toClip(world);
}
#else
void main() {
    vec4 skin = texture(_MainTex, vUv) * vColor;
    if (skin.a < 0.1) discard;
    vec3 normal = normalize(vNormal);
    float facing = clamp(dot(normal, normalize(vHalfway)), 0.0, 1.0);

    // The gleam follows the skin's brightness, so that each scale catches it by itself.
    float gleam = smoothstep(0.975, 0.997, facing) * (0.06 + 0.42 * dot(skin.rgb, vec3(0.33)));
    vec3 color = skin.rgb * (vLight + 0.08 * lobe(facing, 24.0)) + vSun * gleam;
    fragColor = vec4(color * _DisabledColor.rgb + vec3(0.45, 0.7, 0.9) * rimOf(normal) * 0.4, skin.a);
}
#endif
