// Open water. Its reflection and depth colour are painted; two layers of ripples bend the look into that picture,
// and their steepest faces catch the light.
#include "dome.glsl"

uniform sampler2D _Surface;
uniform sampler2D _Ripples;
uniform float _Choppiness = 1.0;
uniform vec2 _Current = vec2(0.05, -0.12);  // Metres a second.
uniform vec4 _Glint = vec4(1.0);            // Its alpha is the strength.
uniform float _SunBearing = 0.0;            // Degrees.
varying vec3 vSight;
varying vec4 vRippleUvs;

#ifdef VERTEX
void main() {
    vec3 world = toWorld(aPosition);
    vSight = world - _CameraPosition;
    vec2 drifted = world.xz - _Current * _Time;
    vRippleUvs.xy = drifted * vec2(0.13, 0.27);
    vRippleUvs.zw = mat2(0.96, 0.2, -0.2, 0.96) * (drifted + vec2(0.17, 0.3) * _Time) * vec2(0.027, 0.04);
    gl_Position = toClip(world);
}
#else
void main() {
    vec2 fine = texture(_Ripples, vRippleUvs.xy).rg - 0.5;
    vec2 swell = texture(_Ripples, vRippleUvs.zw).rg - 0.5;
    vec2 tilt = (fine + swell) * _Choppiness;

    vec2 flattened = vSight.xy * inversesqrt(dot(vSight.xz, vSight.xz));
    float slope = -flattened.y;
    float reach = min(slope, 0.3);
    vec3 color = texture(_Surface, domeUv(flattened.x + tilt.x * reach * 0.16, slope + tilt.y * reach * 0.5)).rgb;
    color *= 1.0 - tilt.y * 0.14;

    float offSun = (flattened.x - sin(radians(_SunBearing))) / (0.05 + 0.3 * slope);
    float sunPath = 1.0 / (1.0 + offSun * offSun);
    float crest = -fine.y - 0.7 * swell.y + 0.1 * sunPath;
    float glint = smoothstep(0.32, 0.37, crest) * (0.3 + 0.7 * sunPath) / (1.0 + 14.0 * slope * slope);
    fragColor = vec4(mix(color, _Glint.rgb, glint * _Glint.a), 1.0);
}
#endif
