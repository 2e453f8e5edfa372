// Rods, lures and cases. Alpha is polish, from matt to metal; 0 leaves out an ornament that a rod has not earned.
#include "model_light.glsl"

uniform sampler2D _MainTex;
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
    // A rod is a few pixels wide, and smaller copies of its texture would mix its parts.
    vec4 paint = textureLod(_MainTex, vUv, 0.0) * vColor;
    if (paint.a < 0.05) discard;
    vec3 normal = normalize(vNormal);

    float surroundings = 0.66 + 0.5 * smoothstep(-0.7, 0.2, reflect(-vToEye, normal).y);
    vec3 color = paint.rgb * mix(vLight, vSun * surroundings, smoothstep(0.6, 1.0, paint.a) * 0.8);
    float gleam = lobe(clamp(dot(normal, normalize(vHalfway)), 0.0, 1.0), 90.0) * paint.a * 0.55;
    fragColor = vec4(color + vSun * gleam + vec3(0.4, 0.6, 0.8) * rimOf(normal) * 0.2, 1.0);
}
#endif
