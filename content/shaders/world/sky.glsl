// The painted sky of a place, with clouds that drift across it.
#pragma cull Off
#pragma depth LessEqual NoWrite
#include "dome.glsl"

uniform sampler2D _Sky;
uniform sampler2D _Clouds;
uniform float _CloudRotation = 0.0;
varying vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = viewDirection();
    gl_Position = fullScreenPosition();
}
#else
void main() {
    vec2 flattened = vDirection.xy * inversesqrt(dot(vDirection.xz, vDirection.xz));
    float slope = max(flattened.y, 0.0);
    vec3 sky = texture(_Sky, domeUv(flattened.x, slope)).rgb;

    float bearing = degrees(atan(vDirection.x, vDirection.z)) - _CloudRotation;
    vec4 cloud = texture(_Clouds, vec2(bearing / 120.0 + 0.5, clamp(slope / 0.66, 0.002, 0.998)));
    fragColor = vec4(sky * (1.0 - cloud.a) + cloud.rgb, 1.0);
}
#endif
